// What the five windows share: how each is dressed on screen, what a screen
// reader reads of its controls, their faces, and how the long texts wrap.
// Each window is opened as a user opens it, from the main window's buttons.

#include "faces.h"
#include "pagetexts.h"
#include "programtestcase.h"
#include "rosterdata.h"
#include "storydata.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace vork;
using namespace vork::test;

namespace {

// The main window's button that opens each of the others.
const char *opener(WindowId id) {
    switch (id) {
    case WindowId::Form1:
        return nullptr;
    case WindowId::Form2:
        return "Command1";
    case WindowId::Form3:
        return "Command3";
    case WindowId::Form4:
        return "Command5";
    case WindowId::Form5:
        return "Command6";
    }
    return nullptr;
}

// Where the box broke its text into lines: the position at which each line
// but the first of a paragraph begins.
QList<int> lineBreaks(QPlainTextEdit *box) {
    QList<int> breaks;
    QTextDocument *document = box->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Lays the paragraph out at the box's width if it was not yet.
        document->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            breaks << block.position() + line.textStart() + line.textLength();
        }
    }
    return breaks;
}

void addWindowRows() {
    QTest::addColumn<WindowId>("id");
    QTest::newRow("main window") << WindowId::Form1;
    QTest::newRow("roster") << WindowId::Form2;
    QTest::newRow("catalogue") << WindowId::Form3;
    QTest::newRow("presentation") << WindowId::Form4;
    QTest::newRow("figures") << WindowId::Form5;
}

// The club's faces, as a control shows them.
enum class Face { Default, Comic, ComicTitle, SmallFonts };

} // namespace

Q_DECLARE_METATYPE(Face)

class TestWindows : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void dress_data();
    void dress();
    void whatAScreenReaderReads_data();
    void whatAScreenReaderReads();
    void labelsDrawLikeTheirWindow_data();
    void labelsDrawLikeTheirWindow();
    void fonts_data();
    void fonts();
    void longTextsWrapAtSpaces_data();
    void longTextsWrapAtSpaces();

  private:
    QWidget *open(WindowId id);
};

QWidget *TestWindows::open(WindowId id) {
    if (const char *button = opener(id))
        clickOn(m_main, button);
    return m_program->waitForWindow(id);
}

void TestWindows::dress_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client"); // where the client area lies, frame aside

    QTest::newRow("main window") << WindowId::Form1
                                 << QStringLiteral("Tout ce que vous avez toujours voulu savoir sur le VORK !")
                                 << toPixels(TwipsRect{1185, 1515, 7830, 7005});
    QTest::newRow("roster") << WindowId::Form2 << QStringLiteral("Les héros du VORK.")
                            << toPixels(TwipsRect{1875, 2280, 6645, 5925});
    QTest::newRow("catalogue") << WindowId::Form3 << QStringLiteral("Les textes du VORK.")
                               << toPixels(TwipsRect{1140, 1515, 7875, 6945});
    QTest::newRow("presentation") << WindowId::Form4 << QStringLiteral("Alors c'est quoi le VORK ???")
                                  << toPixels(TwipsRect{1755, 1785, 6645, 5925});
    // 90 twips right of and 210 twips below the presentation.
    QTest::newRow("figures") << WindowId::Form5 << QStringLiteral("Tout plein de nombres à la con.")
                             << toPixels(TwipsRect{1845, 1995, 6645, 5925});
}

void TestWindows::dress() {
    QFETCH(WindowId, id);
    QFETCH(QString, caption);
    QFETCH(QRect, client);

    QWidget *window = open(id);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QLatin1String(windowName(id)));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->geometry(), client);

    // A close box and nothing else on the title bar.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // Not resizable: the size is fixed, and asking for another changes nothing.
    QCOMPARE(window->minimumSize(), client.size());
    QCOMPARE(window->maximumSize(), client.size());
    window->resize(client.size() + QSize(60, 45));
    settle();
    QCOMPARE(window->size(), client.size());
    window->resize(client.size() / 2);
    settle();
    QCOMPARE(window->geometry(), client);

    // The club's grey, as drawn in the margin that no control covers.
    QCOMPARE(window->grab().toImage().pixelColor(4, 4), QColor(128, 128, 128));
}

void TestWindows::whatAScreenReaderReads_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QStringList>("names"); // each control's, as "control: name"

    QTest::newRow("main window") << WindowId::Form1
                                 << QStringList{"Label1: About VORK",
                                                "Command1: Les héros du VORK",
                                                "Command2: Quitter",
                                                "Command3: Les textes du VORK",
                                                "Command4: Le BRAX",
                                                "Command5: What is the VORK ?",
                                                "Command6: Les chiffres dont nous sommes fiers.",
                                                "Label4: pssst..."};
    QTest::newRow("roster") << WindowId::Form2
                            << QStringList{"List1: Membres du VORK", "Command1: Quitter", "Text1: Biographie"};
    QTest::newRow("catalogue") << WindowId::Form3
                               << QStringList{"List1: Textes du VORK", "Label1: Auteurs:",    "Text1: Auteurs",
                                              "Label2: Catégorie:",    "Text2: Catégorie",    "Label3: Fichiers:",
                                              "Text3: Fichiers",       "Label4: Etat:",       "Text4: Etat",
                                              "Label5: Commentaires:", "Text5: Commentaires", "Command1: Pouche toukit",
                                              "Label6: Taille:",       "Text6: Taille en ko", "Label7: ko"};
    QTest::newRow("presentation") << WindowId::Form4
                                  << QStringList{"Command1: Ah bon c'est ça le VORK...", "Text1: Présentation du VORK"};
    QTest::newRow("figures") << WindowId::Form5
                             << QStringList{"Text1: Les chiffres du VORK", "Command1: On s'en fout !!!"};
}

// Every caption as it is shown, and a name for every control that has none;
// the invisible strips around the Quit button are not read at all.
void TestWindows::whatAScreenReaderReads() {
    QFETCH(WindowId, id);
    QFETCH(QStringList, names);

    QWidget *window = open(id);
    QVERIFY(window);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window);
    QVERIFY(reader);
    QStringList read;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface *child = reader->child(i);
        read << child->object()->objectName() + QLatin1String(": ") + child->text(QAccessible::Name);
    }
    // A reader lists them in stacking order, the buttons last: compare them as sets.
    read.sort();
    names.sort();
    QCOMPARE(read, names);
}

void TestWindows::labelsDrawLikeTheirWindow_data() {
    addWindowRows();
}

// A label draws its caption from its top left corner, on one line, with no
// frame, on the window's grey, and never takes the focus.
void TestWindows::labelsDrawLikeTheirWindow() {
    QFETCH(WindowId, id);
    QWidget *window = open(id);
    QVERIFY(window);
    for (QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QByteArray name = label->objectName().toLatin1();
        QVERIFY2(label->alignment() == (Qt::AlignLeft | Qt::AlignTop), name);
        QVERIFY2(!label->wordWrap(), name);
        QVERIFY2(label->frameShape() == QFrame::NoFrame, name);
        QVERIFY2(label->focusPolicy() == Qt::NoFocus, name);
        QVERIFY2(label->autoFillBackground(), name);
        QVERIFY2(label->palette().color(label->backgroundRole()) == QColor(128, 128, 128), name);
    }
}

void TestWindows::fonts_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Face>("face");

    // Every caption is in the club's comic face; "pssst..." is whispered.
    QTest::newRow("main window, title") << WindowId::Form1 << "Label1" << Face::ComicTitle;
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
        QTest::addRow("main window, %s", button) << WindowId::Form1 << QString::fromLatin1(button) << Face::Comic;
    QTest::newRow("main window, pssst") << WindowId::Form1 << "Label4" << Face::SmallFonts;
    QTest::newRow("main window, a strip") << WindowId::Form1 << "Label5" << Face::Default;
    QTest::newRow("roster, list") << WindowId::Form2 << "List1" << Face::Default;
    QTest::newRow("roster, Quitter") << WindowId::Form2 << "Command1" << Face::ComicTitle;
    QTest::newRow("roster, biography") << WindowId::Form2 << "Text1" << Face::Default;
    QTest::newRow("catalogue, list") << WindowId::Form3 << "List1" << Face::Default;
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Command1"})
        QTest::addRow("catalogue, %s", label) << WindowId::Form3 << QString::fromLatin1(label) << Face::Comic;
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        QTest::addRow("catalogue, %s", box) << WindowId::Form3 << QString::fromLatin1(box) << Face::Default;
    for (WindowId page : {WindowId::Form4, WindowId::Form5}) {
        const char *name = page == WindowId::Form4 ? "presentation" : "figures";
        QTest::addRow("%s, button", name) << page << "Command1" << Face::Comic;
        QTest::addRow("%s, text", name) << page << "Text1" << Face::Default;
    }
}

void TestWindows::fonts() {
    QFETCH(WindowId, id);
    QFETCH(QString, control);
    QFETCH(Face, face);

    QWidget *window = open(id);
    QVERIFY(window);
    QWidget *widget = vork::test::control(window, qPrintable(control));
    const QFont font = widget->font();
    if (face == Face::Default) {
        // The program's own face for the boxes, whatever the desktop's font.
        QCOMPARE(font, fontForFace(FontFace::Default));
        return;
    }
    QCOMPARE(font.families().value(0),
             face == Face::SmallFonts ? QStringLiteral("Small Fonts") : QStringLiteral("Comic Sans MS"));
    const qreal points = face == Face::Comic ? 8.25 : face == Face::ComicTitle ? 48 : 6;
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), face == Face::SmallFonts ? QFont::Normal : QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

void TestWindows::longTextsWrapAtSpaces_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("line"); // the list's line to choose, or -1
    QTest::addColumn<QString>("text");

    QTest::newRow("roster, the longest biography")
        << WindowId::Form2 << QStringLiteral("Text1") << 3 << kRoster[3].biography.toString();
    QTest::newRow("roster, the first biography")
        << WindowId::Form2 << QStringLiteral("Text1") << 0 << kRoster[0].biography.toString();
    QTest::newRow("catalogue, the longest critique")
        << WindowId::Form3 << QStringLiteral("Text5") << 19 << kStories[19].fullComments();
    QTest::newRow("catalogue, six authors")
        << WindowId::Form3 << QStringLiteral("Text1") << 23 << kStories[23].authors.toString();
    QTest::newRow("presentation") << WindowId::Form4 << QStringLiteral("Text1") << -1 << presentationText();
    QTest::newRow("figures") << WindowId::Form5 << QStringLiteral("Text1") << -1 << kFiguresText.toString();
}

void TestWindows::longTextsWrapAtSpaces() {
    QFETCH(WindowId, id);
    QFETCH(QString, box);
    QFETCH(int, line);
    QFETCH(QString, text);

    QWidget *window = open(id);
    QVERIFY(window);
    if (line >= 0)
        clickLine(control<QListWidget>(window, "List1"), line);
    auto *shown = control<QPlainTextEdit>(window, qPrintable(box));
    QCOMPARE(shown->toPlainText(), text);

    const QList<int> breaks = lineBreaks(shown);
    // The text is longer than a line, or the row would prove nothing.
    QVERIFY(!breaks.isEmpty());
    for (int at : breaks) {
        // A line ends after a space, or where a compound or an address
        // allows it (after "Bourg-", after "http://"): no word is ever cut
        // in two.
        const bool between = at > 0 && at < text.size() && QStringView(u" -/").contains(text.at(at - 1));
        QVERIFY2(between && text.at(at) != QLatin1Char(' '),
                 qPrintable(QStringLiteral("at %1: \"%2|%3\"").arg(at).arg(text.mid(at - 20, 20), text.mid(at, 20))));
    }
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
