// The club's story catalogue: its table of 33 stories, the window with its
// card of six boxes, and how the card follows the selection.

#include "programtestcase.h"
#include "rosterdata.h"
#include "startup.h"
#include "storydata.h"

#include <QApplication>
#include <QClipboard>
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
#include <QTestEventList>

#include <memory>

using namespace vork;
using namespace vork::test;

namespace {

// The six boxes of the card, in the order the card fills them.
const char *const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// What the card should show for an entry, box by box.
QStringList card(int index) {
    // The values come straight from kStories and stand in the order of kBoxes, so authors are
    // compared with Text1 and the size with Text6. This checks that the window agrees with the
    // table; content() checks the table itself against values written out by hand.
    const StoryEntry &story = kStories[index];
    return {story.authors.toString(), story.category.toString(), story.files.toString(),
            story.state.toString(),   story.fullComments(),      story.size.toString()};
}

// Reads the boxes in the order of kBoxes, so that the result can be compared whole with card() for
// an entry.
QStringList shownCard(QWidget *window) {
    QStringList shown;
    for (const char *name : kBoxes)
        shown << boxText(window, name);
    return shown;
}

// A failed check in here returns from this helper alone and the calling test goes on, although it
// is already marked as failed.
void verifyOpeningState(QWidget *catalogue) {
    QVERIFY(catalogue->isVisible());
    auto *list = control<QListWidget>(catalogue, "List1");
    QCOMPARE(list->count(), kStoryCount);
    // The count has been compared first, so item(i) exists for each index here.
    for (int i = 0; i < kStoryCount; ++i)
        QCOMPARE(list->item(i)->text(), kStories[i].title.toString());
    QVERIFY(list->selectedItems().isEmpty());
    // Six default strings, one for each box: a null QString compares equal to an empty one, so
    // this means that the whole card is blank.
    QCOMPARE(shownCard(catalogue), QStringList(6));
    // This is the focus the window remembers for itself, which does not depend on the window being
    // the active one.
    QCOMPARE(catalogue->focusWidget(), list);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once for each
// row of the slot with the same name plus _data. The first two tests read the tables alone; the
// others go through openCatalogue() and work on the live window. A new slot that ends in _data is
// taken as a source of rows, not as a test.
class TestStoryWindow : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void content_data();
    void content();
    void catalogueCounts();

    void controlsLieApart();
    void clicksLandOnTheirControl_data();
    void clicksLandOnTheirControl();
    void boxesCannotBeEdited_data();
    void boxesCannotBeEdited();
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

// Opens the window as a user would, with the button on the main window, then waits for it to
// appear. Callers check the pointer before they use it.
QWidget *TestStoryWindow::openCatalogue() {
    clickOn(m_main, "Command3");
    return m_program->waitForWindow(WindowId::Form3);
}

// Row i describes kStories[i], by position alone. A story inserted in the middle of the table
// needs its row at the same place here, or the rows after it are compared with the wrong entries.
void TestStoryWindow::content_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("authorCount");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("size");
    // One number for a comment held in a single piece, two when it goes on in commentsContinued.
    // Entry 19 is the one with two, 1012 and 242.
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
    // Stops the build when a story is added or removed without its row, and keeps rows[i] below
    // within bounds.
    static_assert(std::size(rows) == kStoryCount);
    for (int i = 0; i < kStoryCount; ++i) {
        const Row &row = rows[i];
        // The values must be streamed in the order and with the types of the columns declared
        // above. The row's name carries the index, so a failure reads as "entry 19".
        QTest::addRow("entry %d", i) << i << row.authors << QString::fromUtf16(row.category)
                                     << QString::fromUtf16(row.files) << QString::fromUtf16(row.state)
                                     << QString::fromUtf16(row.size) << row.comments;
    }
}

// Checks one entry of the table against its row, without opening a window. Authors, title and
// comments are checked by count, length and form; the four short fields are compared word for
// word.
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

    // An empty field would still split into one part, an empty string, and so pass for one author.
    // The loop below catches that, as well as a doubled comma or a stray space around a name.
    const QStringList authors = story.authors.toString().split(QStringLiteral(", "));
    QCOMPARE(authors.size(), authorCount);
    for (const QString &author : authors)
        QVERIFY2(!author.isEmpty() && author.trimmed() == author, qPrintable(story.authors.toString()));
    // The limits are inclusive. A new story with a longer line of authors or a longer title needs
    // them widened.
    QVERIFY2(codePoints(story.authors) >= 4 && codePoints(story.authors) <= 50, qPrintable(story.authors.toString()));
    QVERIFY2(codePoints(story.title) >= 5 && codePoints(story.title) <= 27, qPrintable(story.title.toString()));

    // Lengths are counted in code points and not in bytes, so an accented letter stored as one
    // character counts once.
    QCOMPARE(codePoints(story.comments), comments.first());
    // The table's comments are cut in two for the longest one; the other entries must leave the
    // second piece empty.
    if (comments.size() == 2) {
        QCOMPARE(codePoints(story.commentsContinued), comments.last());
        // The first piece runs straight on into the second.
        QVERIFY(story.comments.endsWith(u": "));
        QVERIFY(!story.commentsContinued.startsWith(u" "));
        // 1012 + 242 = 1254. The total is fixed, so a second entry in two pieces would need a
        // total of its own here.
        QCOMPARE(codePoints(story.comments.toString() + story.commentsContinued.toString()), 1254);
    } else {
        QVERIFY(story.commentsContinued.isEmpty());
    }
}

// Looks at the table as a whole: how often each value occurs, whether titles repeat, and whether
// the authors are known. A change to one story usually means changing both its row in
// content_data() and a count here.
void TestStoryWindow::catalogueCounts() {
    QMap<QString, int> categories, states, files;
    int fileNames = 0;
    QSet<QString> titles;
    // The names allowed as authors: those in the roster, plus one who is no longer in it.
    QSet<QString> penNames = {QStringLiteral("Frelot")}; // a former member
    for (const RosterEntry &entry : kRoster)
        penNames << entry.listName.toString();

    // Matches a title that looks like a file name: no white space at all, then a dot and two to
    // four plain letters or digits at the end. "tale.txt" would match, "my tale.txt" would not
    // because of its space.
    static const QRegularExpression fileName(QStringLiteral("^\\S+\\.[A-Za-z0-9]{2,4}$"));
    for (const StoryEntry &story : kStories) {
        // The map creates a missing key with the value 0, so the first story of a category brings
        // it to 1.
        ++categories[story.category.toString()];
        ++states[story.state.toString()];
        ++files[story.files.toString()];
        if (fileName.match(story.title.toString()).hasMatch())
            ++fileNames;
        titles << story.title.toString();
        for (const QString &author : story.authors.toString().split(QStringLiteral(", ")))
            QVERIFY2(penNames.contains(author), qPrintable(author));
    }

    // Each of the three tables adds up to the 33 stories, for example 15 + 12 + 3 + 1 + 1 + 1
    // here. A value spelt differently in one story makes a new key, and the comparison of the maps
    // then fails.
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
    // A set keeps one copy of each title, so an equal size means that no two stories share a
    // title.
    QCOMPARE(titles.size(), kStoryCount);
}

void TestStoryWindow::controlsLieApart() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    // No two controls overlap, and all lie inside the client area.
    const QList<QWidget *> controls = catalogue->findChildren<QWidget *>(
        QRegularExpression(QStringLiteral("^(List|Label|Text|Command)\\d$")), Qt::FindDirectChildrenOnly);
    // One list, seven labels, six boxes and one button. Without this count the loops below would
    // pass on an empty result. The pattern takes a single digit, so a control numbered 10 or more
    // would escape it.
    QCOMPARE(controls.size(), 15);
    for (QWidget *one : controls) {
        // A direct child's geometry is given in the window's own coordinates, so it can be held
        // against rect() without conversion.
        QVERIFY2(catalogue->rect().contains(one->geometry()), qPrintable(one->objectName()));
        for (QWidget *other : controls) {
            // Rectangles that merely touch do not intersect, so controls may stand edge to edge.
            if (one != other)
                QVERIFY2(!one->geometry().intersects(other->geometry()),
                         qPrintable(one->objectName() + QLatin1Char(' ') + other->objectName()));
        }
    }
}

void TestStoryWindow::clicksLandOnTheirControl_data() {
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("expected"); // the control that takes the press, or none

    // Each control by the corners of its place, in twips: one moved or
    // resized by a pixel loses one of them.
    const struct {
        const char *name;
        int left, top, width, height;
    } places[] = {
        {"List1", 120, 120, 3375, 2400},  {"Label1", 3720, 120, 735, 255},  {"Text1", 4800, 120, 2175, 855},
        {"Label2", 3720, 1200, 855, 255}, {"Text2", 4800, 1200, 2175, 285}, {"Label3", 3720, 1680, 735, 255},
        {"Text3", 4800, 1680, 495, 285},  {"Label4", 3720, 2160, 495, 255}, {"Text4", 4800, 2160, 1695, 285},
        {"Label5", 120, 2880, 1215, 255}, {"Text5", 120, 3240, 7695, 3615}, {"Command1", 6600, 1680, 1215, 1335},
        {"Label6", 3720, 2760, 615, 255}, {"Text6", 4800, 2760, 1215, 285}, {"Label7", 6120, 2760, 255, 255},
    };
    for (const auto &place : places) {
        const QString name = QLatin1String(place.name);
        QTest::addRow("%s, top left", place.name) << QPoint(place.left, place.top) << name;
        // One pixel is 15 twips here, and the last pixel inside lies one pixel short of left +
        // width. Text3, at 4800, 1680 and 495 by 285, is pressed at 5280, 1950.
        QTest::addRow("%s, bottom right", place.name)
            << QPoint(place.left + place.width - 15, place.top + place.height - 15) << name;
    }
    // These points lie in the gaps, where the window itself takes the press and the expected name
    // is empty. This one is a single pixel above Text5, whose top is 3240; the last is at 3240 +
    // 3615 = 6855, the first row below it.
    QTest::newRow("above the critique") << QPoint(3000, 3225) << QString();
    QTest::newRow("between a caption and its box") << QPoint(4600, 1300) << QString();
    QTest::newRow("right of the list") << QPoint(3500, 1000) << QString();
    QTest::newRow("below the critique") << QPoint(3000, 6855) << QString();
}

// A click through the window goes to the control whose place holds it.
void TestStoryWindow::clicksLandOnTheirControl() {
    QFETCH(QPoint, twips);
    QFETCH(QString, expected);
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);

    // The control that the press reached, whichever of its parts took it.
    struct PressWatch : QObject {
        QWidget *window = nullptr;
        QString pressed;
        bool seen = false;
        // Installed on the application, so it sees each event before the target does. It returns
        // false throughout, which lets the press go on to its control.
        bool eventFilter(QObject *target, QEvent *event) override {
            // Events also go to objects that are not widgets, such as the native window's QWindow;
            // the cast gives null for those and they are passed over.
            auto *widget = qobject_cast<QWidget *>(target);
            if (event->type() != QEvent::MouseButtonPress || seen || !widget || widget->window() != window)
                return false;
            // The first widget reached is the one that counts. A press that a widget ignores is
            // offered to its parent in turn, and would otherwise overwrite the answer.
            seen = true;
            // A press on the list lands on its viewport, an inner widget. Climbing to the direct
            // child of the window gives the control with the name used in the rows.
            while (widget != window && widget->parentWidget() != window)
                widget = widget->parentWidget();
            pressed = widget == window ? QString() : widget->objectName();
            return false;
        }
    } watch;
    watch.window = catalogue;
    qApp->installEventFilter(&watch);
    // Sent to the native window and not to a widget, so that Qt itself works out which control
    // lies under the point.
    QTest::mousePress(catalogue->windowHandle(), Qt::LeftButton, Qt::NoModifier, toPixels(twips.x(), twips.y()));
    qApp->removeEventFilter(&watch);
    // Completes the click, so that no button stays down for the next row. On Command1 this closes
    // and destroys the catalogue, which is why the lines below read watch and no longer touch the
    // window.
    QTest::mouseRelease(catalogue->windowHandle(), Qt::LeftButton, Qt::NoModifier, toPixels(twips.x(), twips.y()));
    settle();
    QVERIFY(watch.seen);
    QCOMPARE(watch.pressed, expected);
}

void TestStoryWindow::boxesCannotBeEdited_data() {
    QTest::addColumn<QString>("box");
    for (const char *box : kBoxes)
        QTest::newRow(box) << QString::fromLatin1(box);
}

// The card is read, never written: not by typing, deleting, cutting nor
// pasting, and no box shows a scroll bar.
void TestStoryWindow::boxesCannotBeEdited() {
    QFETCH(QString, box);
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    // Entry 19 puts text in each box, and its comment is the longest, the likeliest to call for a
    // scroll bar.
    clickLine(control<QListWidget>(catalogue, "List1"), 19);
    QWidget *target = control(catalogue, qPrintable(box));
    clickOn(target);
    // The box takes the focus although it cannot be edited. Without the focus, the keys below
    // would prove nothing.
    QCOMPARE(catalogue->focusWidget(), target);

    const QString pasted = QStringLiteral("collé là");
    QApplication::clipboard()->setText(pasted);
    // The order matters: the paste comes while the clipboard still holds the known text, and
    // everything is selected just before the cut so that the cut has something to take.
    QTestEventList keys;
    keys.addKeyClicks(QStringLiteral("Zut"));
    keys.addKeyClick(Qt::Key_Backspace);
    keys.addKeyClick(Qt::Key_Delete);
    keys.addKeyClick(Qt::Key_Return);
    keys.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    keys.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    keys.simulate(target);
    settle();

    QCOMPARE(shownCard(catalogue), card(19));
    // A cut that worked would have replaced the clipboard with the text of the box, even if the
    // box were filled again afterwards.
    QCOMPARE(QApplication::clipboard()->text(), pasted);
    // Single-line boxes have no scroll bars; for them the cast gives null and the check is
    // skipped.
    if (auto *lines = qobject_cast<QPlainTextEdit *>(target)) {
        QVERIFY(!lines->verticalScrollBar()->isVisible());
        QVERIFY(!lines->horizontalScrollBar()->isVisible());
    }
}

void TestStoryWindow::tabOrder() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    // The round is counted from the list, so the list must hold the focus before the first Tab.
    QCOMPARE(catalogue->focusWidget()->objectName(), QStringLiteral("List1"));
    const QStringList expected = {
        QStringLiteral("Text1"), QStringLiteral("Text2"),    QStringLiteral("Text3"), QStringLiteral("Text4"),
        QStringLiteral("Text5"), QStringLiteral("Command1"), QStringLiteral("Text6"), QStringLiteral("List1"),
    };
    QStringList visited;
    // Eight presses for the eight controls that are not labels, the last one coming back to List1.
    // Tab must leave the multi-line Text5 too, not type a tab into it, and Command1 comes before
    // Text6.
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
    // Focus within the application also needs the window to be active, which the window system
    // grants in its own time. Hence the retries, where the helper can compare at once.
    QTRY_COMPARE(QApplication::focusWidget(), control(catalogue, "List1"));
}

void TestStoryWindow::keyboardFillsTheCard() {
    QWidget *catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    // Nothing is selected at the start, so the first Down must land on entry 0 and not on entry 1.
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
    // End has left the selection on entry 32, so the first Up reaches 31, and the loop stops at 0.
    for (int i = kStoryCount - 2; i >= 0; --i) {
        pressKey(catalogue, Qt::Key_Up);
        QCOMPARE(selectedLine(list), i);
        QCOMPARE(shownCard(catalogue), card(i));
    }
}

void TestStoryWindow::clicksFillTheCard_data() {
    // The entries to click, in turn, within one window. The pairs go mostly from a long value to a
    // short one, such as 1254 characters and then 56, so that text left over from the entry before
    // would show.
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("14 then 0") << QList<int>{14, 0};
    QTest::newRow("the longest critique then the shortest") << QList<int>{19, 29};
    QTest::newRow("the last then the first") << QList<int>{32, 0};
    // Goes back to the first entry, to check that a card already shown once is filled again.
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

// The expected words are written out here and not taken from card(), so a mistake in the table
// cannot hide by appearing on both sides.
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
    // The beginning and the end checked below measure 1012 and 242, which fill the 1254 exactly:
    // nothing is lost or added where the two pieces meet.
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
    // A click with Ctrl on the selected line deselects it. The selection changes but is empty, and
    // the card must go on showing entry 4.
    clickLine(list, 4, Qt::ControlModifier);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(shownCard(catalogue), card(4));
}

void TestStoryWindow::showingAgainKeepsTheWindow() {
    // The guarded pointer turns null if the window is destroyed, so the checks below cannot
    // compare a stale address.
    QPointer<QWidget> catalogue = openCatalogue();
    QVERIFY(catalogue);
    auto *list = control<QListWidget>(catalogue, "List1");
    clickLine(list, 6);

    // A second press while the catalogue is open must bring back the same window, with its
    // selection and card, and not fill the list twice or build another window.
    clickOn(m_main, "Command3");
    QCOMPARE(m_program->window(WindowId::Form3), catalogue.data());
    QVERIFY(catalogue->isVisible());
    QCOMPARE(list->count(), kStoryCount);
    QCOMPARE(selectedLine(list), 6);
    QCOMPARE(shownCard(catalogue), card(6));
    // Activation comes from the window system after the click has returned, so it is retried.
    QTRY_COMPARE(QApplication::activeWindow(), catalogue.data());
}

// The two ways out: false presses Command1 in the catalogue, true uses the close box of its frame.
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
    // Closing must destroy the window and not just hide it; otherwise the next opening would bring
    // back the old selection.
    QVERIFY(catalogue.isNull());
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->window(WindowId::Form1), main.data());
    QVERIFY(main->isVisible());
    // Gives a late end of the program time to show itself. Compared at once, the count could still
    // be 0 although the end was on its way.
    QTest::qWait(20);
    QCOMPARE(m_program->endCount(), 0);

    // The main window is still usable, and the catalogue opens afresh.
    QWidget *fresh = openCatalogue();
    QVERIFY(fresh);
    // Entry 14 was selected before the close, so an unselected list and a blank card show that
    // nothing was carried over.
    verifyOpeningState(fresh);
}

void TestStoryWindow::closingTheLastWindowEndsTheProgram_data() {
    // Shares the rows of the other closing test, so both ways of closing are tried here as well.
    closingLeavesTheMainWindow_data();
}

void TestStoryWindow::closingTheLastWindowEndsTheProgram() {
    QFETCH(bool, byCloseBox);
    QPointer<QWidget> catalogue = openCatalogue();
    QVERIFY(catalogue);
    closeBox(m_main);
    // The window has just been closed, so the pointer kept by the test case must not be used
    // again.
    m_main = nullptr;
    // With the catalogue still open, closing the main window leaves the program running.
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form3")});

    // Closing the catalogue brings no main window back: nothing is left.
    if (byCloseBox)
        closeBox(catalogue);
    else
        clickOn(catalogue, "Command1");
    QVERIFY(catalogue.isNull());
    // The end may be counted after the close has returned, so the check is repeated until it reads
    // 1 or times out.
    QTRY_COMPARE(m_program->endCount(), 1);
    QCOMPARE(m_program->openWindows(), QStringList());
}

// Supplies main() with the application object and runs the tests. The class is declared in a
// source file and not a header, so the generated moc code has to be included below it.
QTEST_MAIN(TestStoryWindow)
#include "tst_storywindow.moc"
