// The club's story catalogue: its table of 33 stories, the window with its
// card of six boxes, and how the card follows the selection.

#include "programtestcase.h"
#include "rosterdata.h"
#include "startup.h"
#include "storydata.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <memory>

using namespace vork;
using namespace vork::test;

namespace {

// The six boxes of the card, in the order the card fills them.
const char *const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// What the card should show for an entry, box by box.
QStringList card(int index) {
    const StoryEntry &story = kStories[index];
    return {story.authors.toString(),
            story.category.toString(),
            story.files.toString(),
            story.state.toString(),
            story.comments.toString() + story.commentsContinued.toString(),
            story.size.toString()};
}

QStringList shownCard(QWidget *window) {
    QStringList shown;
    for (const char *name : kBoxes)
        shown << boxText(window, name);
    return shown;
}

void verifyOpeningState(QWidget *catalogue) {
    QVERIFY(catalogue->isVisible());
    auto *list = control<QListWidget>(catalogue, "List1");
    QCOMPARE(list->count(), kStoryCount);
    for (int i = 0; i < kStoryCount; ++i)
        QCOMPARE(list->item(i)->text(), kStories[i].title.toString());
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(shownCard(catalogue), QStringList(6));
    QCOMPARE(catalogue->focusWidget(), list);
}

} // namespace

class TestStoryWindow : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void content_data();
    void content();
    void catalogueCounts();

    void window();
    void controls_data();
    void controls();
    void tabOrder();
    void openingState();

    void keyboardFillsTheCard();
    void clicksFillTheCard_data();
    void clicksFillTheCard();
    void cardOfTheFullAndTheLongest();
    void emptySelectionKeepsTheCard();

    void showingAgainKeepsTheWindow();
    void closingLeavesTheMainWindow_data();
    void closingLeavesTheMainWindow();
    void closingTheLastWindowEndsTheProgram_data();
    void closingTheLastWindowEndsTheProgram();

  private:
    QWidget *openCatalogue();
};

QWidget *TestStoryWindow::openCatalogue() {
    clickOn(m_main, "Command3");
    return m_program->waitForWindow(WindowId::Form3);
}

void TestStoryWindow::content_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("authorCount");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("comments"); // the length of each piece

    struct Row {
        int authors;
        const char16_t *category;
        const char16_t *files;
        const char16_t *state;
        const char16_t *size;
        QList<int> comments;
    };
    const Row rows[] = {
        {1, u"Agréé VORK", u"1", u"Achevé", u"23,7", {264}},
        {4, u"Agréé VORK", u"3", u"Achevé", u"91", {494}},
        {4, u"Agréé VORK", u"1", u"Achevé", u"27,5", {125}},
        {5, u"Presque agréé VORK", u"4", u"Achevé", u"246", {715}},
        {4, u"Agréé VORK", u"2", u"Achevé", u"76", {571}},
        {4, u"Presque pas VORK", u"1", u"Inachevé", u"240", {713}},
        {4, u"Agréé VORK", u"Plein", u"Enfin achevé", u"Environ 70", {621}},
        {1, u"Agréé VORK", u"1", u"Achevé", u"21,8", {270}},
        {1, u"Agréé VORK", u"1", u"Achevé", u"13,8", {499}},
        {1, u"Agréé VORK", u"1", u"Achevé", u"3,55", {288}},
        {2, u"Presque agréé VORK", u"7", u"Inachevé", u"Environ 240", {677}},
        {1, u"Agréé VORK", u"2", u"Inachevé", u"32,6", {456}},
        {1, u"Presque agréé VORK", u"4", u"Achevé", u"158,5", {399}},
        {2, u"Agréé VORK", u"1", u"Inachevé", u"18", {411}},
        {3, u"Presque agréé VORK", u"8", u"Inachevable...", u"330", {975}},
        {1, u"Presque agréé VORK", u"1", u"Achevé", u"17", {544}},
        {2, u"Presque agréé VORK", u"4", u"Achevé", u"126,8", {503}},
        {1, u"Presque agréé VORK", u"1", u"Achevé", u"45,6", {723}},
        {1, u"Presque agréé VORK", u"1", u"Achevé", u"41,6", {454}},
        {2, u"Agréé VORK", u"1", u"Achevé", u"86,2", {1012, 242}},
        {1, u"Agréé VORK", u"1", u"Achevé", u"32,2", {607}},
        {1, u"Agréé VORK", u"9", u"Quasiment achevé", u"25,5", {199}},
        {1, u"Presque agréé VORK", u"3", u"Inachevé", u"77,6", {639}},
        {6, u"Presque agréé VORK", u"5", u"Inachevé", u"186,9", {871}},
        {3, u"Agréé VORK", u"1", u"Inachevé", u"19,3", {764}},
        {5, u"Pas vraiment agréé VORK", u"1", u"Inachevé", u"68,8", {390}},
        {1, u"Agréé VORK", u"1", u"Achevé", u"15,4", {192}},
        {1, u"Quasiment agréé VORK", u"2", u"Inachevé", u"Environ 60", {701}},
        {3, u"Pas vraiment agréé VORK", u"1", u"Inachevé", u"50,2", {226}},
        {4, u"Pas vraiment agréé VORK", u"1", u"Inachevé", u"35,7", {56}},
        {1, u"Pas VORK !", u"1", u"Inachevé", u"22,6", {190}},
        {1, u"Presque agréé VORK", u"2", u"Inachevé", u"55,6", {534}},
        {1, u"Presque agréé VORK", u"1", u"Inachevé", u"34,7", {492}},
    };
    static_assert(std::size(rows) == kStoryCount);
    for (int i = 0; i < kStoryCount; ++i) {
        const Row &row = rows[i];
        QTest::addRow("entry %d", i) << i << row.authors << QString::fromUtf16(row.category)
                                     << QString::fromUtf16(row.files) << QString::fromUtf16(row.state)
                                     << QString::fromUtf16(row.size) << row.comments;
    }
}

void TestStoryWindow::content() {
    QFETCH(int, index);
    QFETCH(int, authorCount);
    QFETCH(QString, category);
    QFETCH(QString, files);
    QFETCH(QString, state);
    QFETCH(QString, size);
    QFETCH(QList<int>, comments);

    const StoryEntry &story = kStories[index];
    QCOMPARE(story.category.toString(), category);
    QCOMPARE(story.files.toString(), files);
    QCOMPARE(story.state.toString(), state);
    QCOMPARE(story.size.toString(), size);

    const QStringList authors = story.authors.toString().split(QStringLiteral(", "));
    QCOMPARE(authors.size(), authorCount);
    for (const QString &author : authors)
        QVERIFY2(!author.isEmpty() && author.trimmed() == author, qPrintable(story.authors.toString()));
    QVERIFY2(codePoints(story.authors) >= 4 && codePoints(story.authors) <= 50, qPrintable(story.authors.toString()));
    QVERIFY2(codePoints(story.title) >= 5 && codePoints(story.title) <= 27, qPrintable(story.title.toString()));

    QCOMPARE(codePoints(story.comments), comments.first());
    if (comments.size() == 2) {
        QCOMPARE(codePoints(story.commentsContinued), comments.last());
        // The first piece runs straight on into the second.
        QVERIFY(story.comments.endsWith(u": "));
        QVERIFY(!story.commentsContinued.startsWith(u" "));
        QCOMPARE(codePoints(story.comments.toString() + story.commentsContinued.toString()), 1254);
    } else {
        QVERIFY(story.commentsContinued.isEmpty());
    }

    // The club's typography in every field: one paragraph, three full stops
    // for an ellipsis, straight apostrophes, a space before the first of ! ? : ;
    static const QRegularExpression forbidden(
        QStringLiteral("[\\n\\r\\x{2028}\\x{2029}\\x{2026}\\x{2019}\\x{a0}\\x{202f}\"\\\\]"));
    static const QRegularExpression unspaced(QStringLiteral("[^\\s!?][!?:;]"));
    for (QStringView text : {story.title, story.authors, story.category, story.files, story.state, story.size,
                             story.comments, story.commentsContinued}) {
        QVERIFY2(!text.toString().contains(forbidden), qPrintable(text.toString()));
        const QRegularExpressionMatch bad = unspaced.match(text.toString());
        QVERIFY2(!bad.hasMatch(), qPrintable(bad.captured()));
    }
    QCOMPARE(story.title.trimmed(), story.title);
    const QString joined = story.comments.toString() + story.commentsContinued.toString();
    QCOMPARE(joined.trimmed(), joined);
}

void TestStoryWindow::catalogueCounts() {
    QMap<QString, int> categories, states, files;
    int fileNames = 0;
    QSet<QString> titles;
    QSet<QString> penNames = {QStringLiteral("Frelot")}; // a former member
    for (const RosterEntry &entry : kRoster)
        penNames << entry.listName.toString();

    static const QRegularExpression fileName(QStringLiteral("^\\S+\\.[A-Za-z0-9]{2,4}$"));
    for (const StoryEntry &story : kStories) {
        ++categories[story.category.toString()];
        ++states[story.state.toString()];
        ++files[story.files.toString()];
        if (fileName.match(story.title.toString()).hasMatch())
            ++fileNames;
        titles << story.title.toString();
        for (const QString &author : story.authors.toString().split(QStringLiteral(", ")))
            QVERIFY2(penNames.contains(author), qPrintable(author));
    }

    const QMap<QString, int> expectedCategories = {
        {QStringLiteral("Agréé VORK"), 15},
        {QStringLiteral("Presque agréé VORK"), 12},
        {QStringLiteral("Pas vraiment agréé VORK"), 3},
        {QStringLiteral("Presque pas VORK"), 1},
        {QStringLiteral("Quasiment agréé VORK"), 1},
        {QStringLiteral("Pas VORK !"), 1},
    };
    const QMap<QString, int> expectedStates = {
        {QStringLiteral("Achevé"), 16},        {QStringLiteral("Inachevé"), 14},
        {QStringLiteral("Enfin achevé"), 1},   {QStringLiteral("Quasiment achevé"), 1},
        {QStringLiteral("Inachevable..."), 1},
    };
    const QMap<QString, int> expectedFiles = {
        {QStringLiteral("1"), 19}, {QStringLiteral("2"), 4}, {QStringLiteral("4"), 3},
        {QStringLiteral("3"), 2},  {QStringLiteral("5"), 1}, {QStringLiteral("7"), 1},
        {QStringLiteral("8"), 1},  {QStringLiteral("9"), 1}, {QStringLiteral("Plein"), 1},
    };
    QCOMPARE(categories, expectedCategories);
    QCOMPARE(states, expectedStates);
    QCOMPARE(files, expectedFiles);
    QCOMPARE(fileNames, 20);
    QCOMPARE(titles.size(), kStoryCount);
}

void TestStoryWindow::window() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    QCOMPARE(catalogue->windowTitle(), QStringLiteral("Les textes du VORK."));
    QCOMPARE(catalogue->geometry(), fromTwips(1140, 1515, 7875, 6945));
    QCOMPARE(catalogue->minimumSize(), catalogue->size());
    QCOMPARE(catalogue->maximumSize(), catalogue->size());
    const Qt::WindowFlags flags = catalogue->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(catalogue->autoFillBackground());
    QCOMPARE(catalogue->palette().color(QPalette::Window), QColor(128, 128, 128));

    // No two controls overlap, and all lie inside the client area.
    const QList<QWidget *> controls = catalogue->findChildren<QWidget *>(
        QRegularExpression(QStringLiteral("^(List|Label|Text|Command)\\d$")), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 15);
    for (QWidget *one : controls) {
        QVERIFY2(catalogue->rect().contains(one->geometry()), qPrintable(one->objectName()));
        for (QWidget *other : controls) {
            if (one != other)
                QVERIFY2(!one->geometry().intersects(other->geometry()),
                         qPrintable(one->objectName() + QLatin1Char(' ') + other->objectName()));
        }
    }
}

void TestStoryWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");    // a label's or a button's
    QTest::addColumn<QString>("accessible"); // how a box's name begins
    QTest::addColumn<bool>("multiLine");

    const auto label = [](const char *name, const char16_t *caption, QRect place) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf16(caption) << QString() << false;
    };
    const auto box = [](const char *name, const char16_t *accessible, QRect place, bool multiLine) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString() << QString::fromUtf16(accessible)
                            << multiLine;
    };
    QTest::newRow("List1") << QStringLiteral("List1") << fromTwips(120, 120, 3375, 2400) << QString() << QString()
                           << false;
    label("Label1", u"Auteurs:", fromTwips(3720, 120, 735, 255));
    box("Text1", u"Auteurs", fromTwips(4800, 120, 2175, 855), true);
    label("Label2", u"Catégorie:", fromTwips(3720, 1200, 855, 255));
    box("Text2", u"Catégorie", fromTwips(4800, 1200, 2175, 285), false);
    label("Label3", u"Fichiers:", fromTwips(3720, 1680, 735, 255));
    box("Text3", u"Fichiers", fromTwips(4800, 1680, 495, 285), false);
    label("Label4", u"Etat:", fromTwips(3720, 2160, 495, 255));
    box("Text4", u"Etat", fromTwips(4800, 2160, 1695, 285), false);
    label("Label5", u"Commentaires:", fromTwips(120, 2880, 1215, 255));
    box("Text5", u"Commentaires", fromTwips(120, 3240, 7695, 3615), true);
    QTest::newRow("Command1") << QStringLiteral("Command1") << fromTwips(6600, 1680, 1215, 1335)
                              << QStringLiteral("Pouche toukit") << QString() << false;
    label("Label6", u"Taille:", fromTwips(3720, 2760, 615, 255));
    box("Text6", u"Taille", fromTwips(4800, 2760, 1215, 285), false);
    label("Label7", u"ko", fromTwips(6120, 2760, 255, 255));
}

void TestStoryWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, accessible);
    QFETCH(bool, multiLine);

    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    QWidget *widget = control(catalogue, qPrintable(name));
    QCOMPARE(widget->geometry(), place);

    if (name.startsWith(QLatin1String("Label"))) {
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(128, 128, 128));
    } else if (name.startsWith(QLatin1String("Command"))) {
        auto *button = qobject_cast<QPushButton *>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
    } else if (name.startsWith(QLatin1String("Text"))) {
        QVERIFY2(widget->accessibleName().startsWith(accessible), qPrintable(widget->accessibleName()));
        if (multiLine) {
            auto *lines = qobject_cast<QPlainTextEdit *>(widget);
            QVERIFY(lines);
            QVERIFY(lines->isReadOnly());
            QCOMPARE(lines->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(lines->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(lines->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        } else {
            auto *line = qobject_cast<QLineEdit *>(widget);
            QVERIFY(line);
            QVERIFY(line->isReadOnly());
        }
    } else {
        QVERIFY(!widget->accessibleName().isEmpty());
    }

    if (!caption.isEmpty()) {
        QCOMPARE(widget->font().families().value(0), QStringLiteral("Comic Sans MS"));
        QCOMPARE(widget->font().pointSizeF(), 8.25);
        QVERIFY(widget->font().bold());
        QVERIFY(!widget->font().italic());
        QVERIFY(!widget->font().underline());
    }
}

void TestStoryWindow::tabOrder() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    QCOMPARE(catalogue->focusWidget()->objectName(), QStringLiteral("List1"));
    const QStringList expected = {
        QStringLiteral("Text1"), QStringLiteral("Text2"),    QStringLiteral("Text3"), QStringLiteral("Text4"),
        QStringLiteral("Text5"), QStringLiteral("Command1"), QStringLiteral("Text6"), QStringLiteral("List1"),
    };
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        pressKey(catalogue, Qt::Key_Tab);
        visited << catalogue->focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // The way round took the focus back to the list and selected nothing.
    QVERIFY(control<QListWidget>(catalogue, "List1")->selectedItems().isEmpty());
    QCOMPARE(shownCard(catalogue), QStringList(6));
}

void TestStoryWindow::openingState() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    verifyOpeningState(catalogue);
    QTRY_COMPARE(QApplication::focusWidget(), control(catalogue, "List1"));
}

void TestStoryWindow::keyboardFillsTheCard() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    for (int i = 0; i < kStoryCount; ++i) {
        pressKey(catalogue, Qt::Key_Down);
        QCOMPARE(selectedLine(list), i);
        QCOMPARE(shownCard(catalogue), card(i));
    }
    // And back up, past every entry again.
    pressKey(catalogue, Qt::Key_Home);
    QCOMPARE(shownCard(catalogue), card(0));
    pressKey(catalogue, Qt::Key_End);
    QCOMPARE(selectedLine(list), kStoryCount - 1);
    for (int i = kStoryCount - 2; i >= 0; --i) {
        pressKey(catalogue, Qt::Key_Up);
        QCOMPARE(selectedLine(list), i);
        QCOMPARE(shownCard(catalogue), card(i));
    }
}

void TestStoryWindow::clicksFillTheCard_data() {
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("14 then 0") << QList<int>{14, 0};
    QTest::newRow("the longest critique then the shortest") << QList<int>{19, 29};
    QTest::newRow("the last then the first") << QList<int>{32, 0};
    QTest::newRow("full of files then a single one") << QList<int>{6, 9, 6};
    QTest::newRow("six authors then one") << QList<int>{23, 26};
}

void TestStoryWindow::clicksFillTheCard() {
    QFETCH(QList<int>, lines);
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    for (int line : lines) {
        clickLine(list, line);
        QCOMPARE(selectedLine(list), line);
        QCOMPARE(shownCard(catalogue), card(line));
    }
}

void TestStoryWindow::cardOfTheFullAndTheLongest() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    clickLine(list, 6);
    QCOMPARE(boxText(catalogue, "Text3"), QStringLiteral("Plein"));
    QCOMPARE(boxText(catalogue, "Text4"), QStringLiteral("Enfin achevé"));
    QCOMPARE(boxText(catalogue, "Text6"), QStringLiteral("Environ 70"));

    clickLine(list, 19);
    const QString comments = boxText(catalogue, "Text5");
    QCOMPARE(codePoints(comments), 1254);
    QVERIFY(comments.startsWith(kStories[19].comments.toString()));
    QVERIFY(comments.endsWith(kStories[19].commentsContinued.toString()));
    // Shown from its first line, with no bar to say that more follows.
    QScrollBar *bar = control<QPlainTextEdit>(catalogue, "Text5")->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->isVisible());
}

void TestStoryWindow::emptySelectionKeepsTheCard() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    clickLine(list, 4);
    clickLine(list, 4, Qt::ControlModifier);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(shownCard(catalogue), card(4));
}

void TestStoryWindow::showingAgainKeepsTheWindow() {
    QPointer<QWidget> catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    clickLine(list, 6);

    clickOn(m_main, "Command3");
    QCOMPARE(m_program->window(WindowId::Form3), catalogue.data());
    QVERIFY(catalogue->isVisible());
    QCOMPARE(list->count(), kStoryCount);
    QCOMPARE(selectedLine(list), 6);
    QCOMPARE(shownCard(catalogue), card(6));
    QTRY_COMPARE(QApplication::activeWindow(), catalogue.data());
}

void TestStoryWindow::closingLeavesTheMainWindow_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Pouche toukit") << false;
    QTest::newRow("close box") << true;
}

void TestStoryWindow::closingLeavesTheMainWindow() {
    QFETCH(bool, byCloseBox);
    QPointer<QWidget> main = m_main;
    QPointer<QWidget> catalogue = openCatalogue();
    QVERIFY(catalogue);
    clickLine(control<QListWidget>(catalogue, "List1"), 14);

    if (byCloseBox)
        closeBox(catalogue);
    else
        clickOn(catalogue, "Command1");
    QVERIFY(catalogue.isNull());
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->window(WindowId::Form1), main.data());
    QVERIFY(main->isVisible());
    QTest::qWait(20);
    QCOMPARE(m_program->endCount(), 0);

    // The main window is still usable, and the catalogue opens afresh.
    QWidget *fresh = openCatalogue();
    QVERIFY(fresh);
    verifyOpeningState(fresh);
}

void TestStoryWindow::closingTheLastWindowEndsTheProgram_data() {
    closingLeavesTheMainWindow_data();
}

void TestStoryWindow::closingTheLastWindowEndsTheProgram() {
    QFETCH(bool, byCloseBox);
    QPointer<QWidget> catalogue = openCatalogue();
    QVERIFY(catalogue);
    closeBox(m_main);
    m_main = nullptr;
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form3")});

    // Closing the catalogue brings no main window back: nothing is left.
    if (byCloseBox)
        closeBox(catalogue);
    else
        clickOn(catalogue, "Command1");
    QVERIFY(catalogue.isNull());
    QTRY_COMPARE(m_program->endCount(), 1);
    QCOMPARE(m_program->openWindows(), QStringList());
}

QTEST_MAIN(TestStoryWindow)
#include "tst_storywindow.moc"
