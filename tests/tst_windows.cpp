// What the five windows share: how each is dressed on screen, and how its
// long texts wrap. Each window is opened as a user opens it, from the main
// window's buttons.

#include "pagetexts.h"
#include "programtestcase.h"
#include "rosterdata.h"
#include "storydata.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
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

// Each line the box shows, as it laid the text out: for every line but the
// last of its paragraph, where the next one starts.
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

} // namespace

class TestWindows : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void dress_data();
    void dress();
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
        // A line ends after a space: no word is ever cut in two.
        QVERIFY2(at > 0 && at < text.size() && text.at(at - 1) == QLatin1Char(' ') && text.at(at) != QLatin1Char(' '),
                 qPrintable(QStringLiteral("at %1: \"%2|%3\"").arg(at).arg(text.mid(at - 20, 20), text.mid(at, 20))));
    }
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
