// The roster of the club's heroes: its table of names and biographies, the
// window, and how a user moves through it with the keyboard and the mouse.

#include "programtestcase.h"
#include "rosterdata.h"
#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTestEventList>

#include <memory>

using namespace vork;
using namespace vork::test;

namespace {

// Gives the text as a QString, the type toPlainText() returns, so that the two compare directly.
// The index is not checked here: it must lie between 0 and kRosterSize - 1.
QString biography(int index) {
    return kRoster[index].biography.toString();
}

} // namespace

// content() reads the table alone; the other tests open the window through openRoster(), by the
// main window's button, and act on it with simulated input. Slots ending in _data supply rows, and
// Qt Test runs the slot of the same name once for each row. m_main and m_program are inherited; a
// test that closes the main window sets m_main to null itself.
class TestRosterWindow : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void content_data();
    void content();

    void controlDress();
    void controls_data();
    void controls();
    void openingState();
    void tabOrderSelectsNothing();

    void downWalksThroughEveryEntry();
    void keySequences_data();
    void keySequences();
    void pageKeysMoveByAPage();
    void clicks_data();
    void clicks();
    void emptySelectionKeepsTheText_data();
    void emptySelectionKeepsTheText();

    void biographyCannotBeChanged_data();
    void biographyCannotBeChanged();
    void caretScrollsALongBiography();

    void showingAgainKeepsTheWindow();
    void closeBoxThenReopenGivesAFreshWindow();
    void closeBoxOfTheLastWindowEndsTheProgram();
    void quitterBringsBackTheMainWindow();
    void quitterRebuildsAClosedMainWindow();

  private:
    QWidget *openRoster();
};

// Opens the roster as a user would, then hands back the window with that id. The result must be
// checked by the caller: QVERIFY leaves a function with a bare return, so it cannot stand in one
// that returns a pointer.
QWidget *TestRosterWindow::openRoster() {
    clickOn(m_main, "Command1");
    return m_program->waitForWindow(WindowId::Form2);
}

void TestRosterWindow::content_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("biographyLength");

    // Both arrays follow the order of kRoster, so position is the only link between a length and
    // its entry: i = 3 expects a name of 12 and a biography of 977. An entry added or moved means
    // changing both arrays, and the loop's bound of 16 if the count changes.
    const int names[] = {10, 4, 11, 12, 9, 7, 5, 7, 6, 5, 5, 5, 16, 5, 18, 4};
    const int biographies[] = {958, 815, 774, 977, 925, 508, 423, 424, 373, 394, 443, 241, 169, 316, 342, 102};
    for (int i = 0; i < 16; ++i)
        QTest::addRow("entry %d", i) << i << names[i] << biographies[i];
}

void TestRosterWindow::content() {
    QFETCH(int, index);
    QFETCH(int, nameLength);
    QFETCH(int, biographyLength);

    const RosterEntry &entry = kRoster[index];
    QCOMPARE(codePoints(entry.listName), nameLength);
    QCOMPARE(codePoints(entry.biography), biographyLength);

    if (index == kRosterSize - 1) {
        // The newcomer's placeholder: two sentences, no more.
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]+(\\s|$)"));
        // A run of marks counts once, and only before a space or at the end of the text: "Oui...
        // Non!" gives 2, while the point in "3.5" gives none.
        QCOMPARE(entry.biography.toString().count(sentenceEnd), 2);
    }
}

void TestRosterWindow::controlDress() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *quitter = control<QPushButton>(roster, "Command1");
    QCOMPARE(quitter->text(), QStringLiteral("Quitter"));
    // families() holds what was asked for, not the face the system found, so this passes on a
    // machine without that font. value(0) gives an empty string, not a crash, if no family was
    // set.
    QCOMPARE(quitter->font().families().value(0), QStringLiteral("Comic Sans MS"));
    QCOMPARE(quitter->font().pointSizeF(), 48.0);
    QVERIFY(quitter->font().bold());

    auto *text = control<QPlainTextEdit>(roster, "Text1");
    QVERIFY(text->isReadOnly());
    // Hiding the bars does not stop the box from scrolling: caretScrollsALongBiography() relies on
    // the caret still moving the view.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Neither the text box nor the list has a caption of its own, so a screen reader depends on
    // these names.
    QVERIFY(!text->accessibleName().isEmpty());
    QVERIFY(!control(roster, "List1")->accessibleName().isEmpty());

    // No two controls overlap, and all lie inside the client area.
    const QList<QWidget *> controls = {control(roster, "List1"), quitter, text};
    for (QWidget *one : controls) {
        // A child's geometry is in its parent's coordinates and rect() starts at (0, 0), so the
        // two can be compared without any mapping.
        QVERIFY2(roster->rect().contains(one->geometry()), qPrintable(one->objectName()));
        for (QWidget *other : controls) {
            if (one != other)
                QVERIFY2(!one->geometry().intersects(other->geometry()), qPrintable(one->objectName()));
        }
    }
}

void TestRosterWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The places are x, y, width and height in twips. The list ends at 120 + 2295 = 2415, left of
    // the button at 2640; its bottom, 120 + 2790 = 2910, lies above the text box at 3120.
    QTest::newRow("List1") << QStringLiteral("List1") << toPixels(TwipsRect{120, 120, 2295, 2790});
    QTest::newRow("Command1") << QStringLiteral("Command1") << toPixels(TwipsRect{2640, 120, 3855, 2775});
    QTest::newRow("Text1") << QStringLiteral("Text1") << toPixels(TwipsRect{120, 3120, 6375, 2655});
}

void TestRosterWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget *roster = openRoster();
    QVERIFY(roster);
    QCOMPARE(control(roster, qPrintable(name))->geometry(), place);
}

void TestRosterWindow::openingState() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    QVERIFY(roster->isVisible());
    auto *list = control<QListWidget>(roster, "List1");
    // The count comes first because item(i) is null past the end, and the loop below would then
    // read through a null pointer.
    QCOMPARE(list->count(), kRosterSize);
    for (int i = 0; i < kRosterSize; ++i)
        QCOMPARE(list->item(i)->text(), kRoster[i].listName.toString());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(control<QPlainTextEdit>(roster, "Text1")->toPlainText().isEmpty());
    // This is the focus as the window itself remembers it, which holds even while the window is
    // inactive. The application's focus widget also needs the window to be active, which may come
    // a little later, hence the retry on the next check.
    QCOMPARE(roster->focusWidget(), list);
    QTRY_COMPARE(QApplication::focusWidget(), list);
}

void TestRosterWindow::tabOrderSelectsNothing() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    // Focus starts in the list, as openingState() checks, so three Tabs make a full circle and end
    // where they began.
    const QStringList expected = {QStringLiteral("Command1"), QStringLiteral("Text1"), QStringLiteral("List1")};
    for (const QString &name : expected) {
        pressKey(roster, Qt::Key_Tab);
        QCOMPARE(roster->focusWidget()->objectName(), name);
    }
    // Back in the list by the keyboard: still nothing selected, nothing shown.
    QVERIFY(control<QListWidget>(roster, "List1")->selectedItems().isEmpty());
    QVERIFY(control<QPlainTextEdit>(roster, "Text1")->toPlainText().isEmpty());
}

void TestRosterWindow::downWalksThroughEveryEntry() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    for (int i = 0; i < kRosterSize; ++i) {
        pressKey(roster, Qt::Key_Down);
        QCOMPARE(selectedLine(list), i);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(text->toPlainText(), biography(i));
    }
    pressKey(roster, Qt::Key_Down);
    QCOMPARE(selectedLine(list), kRosterSize - 1);
    QCOMPARE(text->toPlainText(), biography(kRosterSize - 1));
}

void TestRosterWindow::keySequences_data() {
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QList<int>>("selected"); // after each key

    using K = QList<Qt::Key>;
    using I = QList<int>;
    // The expected lines are plain numbers, with 15 as the last of sixteen entries; they must
    // change if the table grows.
    QTest::newRow("End first selects the last") << K{Qt::Key_End} << I{15};
    QTest::newRow("Home first selects the first") << K{Qt::Key_Home} << I{0};
    QTest::newRow("Up first selects the first") << K{Qt::Key_Up} << I{0};
    QTest::newRow("Page Down first selects the first") << K{Qt::Key_PageDown} << I{0};
    QTest::newRow("there and back again") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << I{0, 1, 0};
    QTest::newRow("End, Up, Home") << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Home} << I{15, 14, 0};
    QTest::newRow("Down stops at the last") << K{Qt::Key_End, Qt::Key_Down} << I{15, 15};
    QTest::newRow("Up stops at the first") << K{Qt::Key_Home, Qt::Key_Up} << I{0, 0};
    QTest::newRow("Page Down stops at the last")
        << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageDown} << I{15, 14, 13, 15, 15};
    QTest::newRow("Page Up stops at the first")
        << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp} << I{0, 1, 2, 0, 0};
    QTest::newRow("Home after a walk") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home} << I{0, 1, 2, 0};
}

void TestRosterWindow::keySequences() {
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QList<int>, selected);
    // The loop reads selected[step] for each key, so a row with too few expected lines would index
    // past the end.
    QCOMPARE(keys.size(), selected.size());

    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    for (int step = 0; step < keys.size(); ++step) {
        pressKey(roster, keys[step]);
        QCOMPARE(selectedLine(list), selected[step]);
        QCOMPARE(text->toPlainText(), biography(selected[step]));
    }
}

void TestRosterWindow::pageKeysMoveByAPage() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    pressKey(roster, Qt::Key_Home);

    // The list holds more lines than it shows: Page Down goes further than
    // Down, to a line that is then in sight, and shows that entry.
    pressKey(roster, Qt::Key_PageDown);
    const int page = selectedLine(list);
    QVERIFY2(page > 1 && page < kRosterSize - 1, qPrintable(QString::number(page)));
    // Both rectangles are in the viewport's coordinates, and contains() asks for the whole line,
    // not just a part of it, to be in sight.
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(page))));
    QCOMPARE(text->toPlainText(), biography(page));

    pressKey(roster, Qt::Key_PageDown);
    const int secondPage = selectedLine(list);
    QVERIFY(secondPage > page);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(secondPage))));
    QCOMPARE(text->toPlainText(), biography(secondPage));

    pressKey(roster, Qt::Key_PageUp);
    const int back = selectedLine(list);
    // The way back need not end on the first page's line, since the list's end may cut the second
    // jump short. With pages of ten lines, 0, 10, 15 would go back to 5.
    QVERIFY(back < secondPage);
    QCOMPARE(text->toPlainText(), biography(back));
}

void TestRosterWindow::clicks_data() {
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("first line") << QList<int>{0};
    QTest::newRow("one then another") << QList<int>{7, 3};
    // Entry 3 has 977 characters and entry 15 has 102, so anything left over from the longer text
    // would show after the shorter.
    QTest::newRow("the longest then the shortest") << QList<int>{3, 15};
    // A plain second click must keep the line selected; with Ctrl held it would take the selection
    // off, as emptySelectionKeepsTheText() expects.
    QTest::newRow("the same line twice") << QList<int>{5, 5};
    QTest::newRow("down the list and up again") << QList<int>{1, 12, 14, 2};
}

void TestRosterWindow::clicks() {
    QFETCH(QList<int>, lines);
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    for (int line : lines) {
        clickLine(list, line);
        QCOMPARE(selectedLine(list), line);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(text->toPlainText(), biography(line));
    }
}

void TestRosterWindow::emptySelectionKeepsTheText_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+click on the selected line") << QStringLiteral("ctrl-click");
    QTest::newRow("Ctrl+Space") << QStringLiteral("ctrl-space");
    QTest::newRow("selection cleared") << QStringLiteral("clear");
}

void TestRosterWindow::emptySelectionKeepsTheText() {
    QFETCH(QString, how);
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    clickLine(list, 6);
    QCOMPARE(text->toPlainText(), biography(6));

    if (how == QLatin1String("ctrl-click"))
        clickLine(list, 6, Qt::ControlModifier);
    else if (how == QLatin1String("ctrl-space"))
        pressKey(roster, Qt::Key_Space, Qt::ControlModifier);
    else
        list->clearSelection();
    // Proves that the chosen way really emptied the selection; otherwise the unchanged text below
    // would say nothing.
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(text->toPlainText(), biography(6));

    // A new choice shows again.
    clickLine(list, 9);
    QCOMPARE(text->toPlainText(), biography(9));
}

void TestRosterWindow::biographyCannotBeChanged_data() {
    QTest::addColumn<QTestEventList>("events");

    // These lists only record the keys. Nothing is sent until simulate() plays them to the widget
    // that has the focus.
    QTestEventList typing;
    typing.addKeyClicks(QStringLiteral("GRODAX"));
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList deleting;
    deleting.addKeyClick(Qt::Key_Delete);
    QTestEventList enter;
    enter.addKeyClick(Qt::Key_Return);
    QTestEventList paste;
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTestEventList cut;
    // Ctrl+X without a selection would change nothing even in an editable box, so all the text is
    // selected first.
    cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTestEventList replace;
    replace.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    replace.addKeyClicks(QStringLiteral("x"));

    QTest::newRow("typing") << typing;
    QTest::newRow("Backspace") << backspace;
    QTest::newRow("Delete") << deleting;
    QTest::newRow("Enter") << enter;
    QTest::newRow("Ctrl+V") << paste;
    QTest::newRow("select all, Ctrl+X") << cut;
    QTest::newRow("select all, type over") << replace;
}

void TestRosterWindow::biographyCannotBeChanged() {
    QFETCH(QTestEventList, events);
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    clickLine(list, 3);
    clickOn(text);
    // The keys must go to the text box. Letters typed into the list would search its lines and
    // could move the selection.
    QCOMPARE(roster->focusWidget(), text);

    const QString pasted = QStringLiteral("Le GRODAX était là");
    QApplication::clipboard()->setText(pasted);
    // Makes sure the clipboard took the text, so that Ctrl+V has something to paste and the last
    // check has something to compare with.
    QCOMPARE(QApplication::clipboard()->text(), pasted);

    events.simulate(roster->focusWidget());
    settle();
    QCOMPARE(text->toPlainText(), biography(3));
    // Ctrl+X on the read-only box must not act as a copy either: the clipboard still holds the
    // text set above, not the biography.
    QCOMPARE(QApplication::clipboard()->text(), pasted);
}

void TestRosterWindow::caretScrollsALongBiography() {
    QWidget *roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    // The bar is never shown, but it still keeps the range and the position of the view, which the
    // checks below read.
    QScrollBar *bar = text->verticalScrollBar();

    // Entry 3 is the longest biography. It fits the box in the program's own
    // face; in one two and a half times larger it runs past the bottom.
    clickLine(list, 3);
    QFont larger = text->font();
    larger.setPointSizeF(larger.pointSizeF() * 2.5);
    text->setFont(larger);
    settle();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);
    pressKey(roster, Qt::Key_Tab); // to "Quitter"
    pressKey(roster, Qt::Key_Tab); // to the biography
    QCOMPARE(roster->focusWidget(), text);
    QCOMPARE(text->textCursor().position(), 0);

    pressKey(roster, Qt::Key_Down);
    const int afterDown = text->textCursor().position();
    QVERIFY(afterDown > 0);
    pressKey(roster, Qt::Key_Down);
    QVERIFY(text->textCursor().position() > afterDown);

    pressKey(roster, Qt::Key_End, Qt::ControlModifier);
    // characterCount() includes the closing paragraph mark, which the caret cannot pass: an empty
    // document counts 1 and has position 0 alone.
    QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
    QVERIFY(bar->value() > 0);
    QVERIFY(!bar->isVisible());
    QCOMPARE(text->toPlainText(), biography(3));

    // Another entry is shown from its start.
    clickLine(list, 0);
    QCOMPARE(text->toPlainText(), biography(0));
    QCOMPARE(bar->value(), 0);
}

void TestRosterWindow::showingAgainKeepsTheWindow() {
    // A QPointer turns null when its window is destroyed, so a window closed and built anew cannot
    // pass for the old one.
    QPointer<QWidget> roster = openRoster();
    QVERIFY(roster);
    auto *list = control<QListWidget>(roster, "List1");
    auto *text = control<QPlainTextEdit>(roster, "Text1");
    for (int i = 0; i < 5; ++i)
        pressKey(roster, Qt::Key_Down);
    QCOMPARE(selectedLine(list), 4);

    clickOn(m_main, "Command1");
    // Checked before list and text are used again: they belong to the first window and would
    // dangle if it had been replaced.
    QCOMPARE(m_program->window(WindowId::Form2), roster.data());
    QVERIFY(roster->isVisible());
    QCOMPARE(list->count(), kRosterSize);
    QCOMPARE(selectedLine(list), 4);
    QCOMPARE(text->toPlainText(), biography(4));
    QTRY_COMPARE(QApplication::activeWindow(), roster.data());
}

void TestRosterWindow::closeBoxThenReopenGivesAFreshWindow() {
    QPointer<QWidget> roster = openRoster();
    QVERIFY(roster);
    clickLine(control<QListWidget>(roster, "List1"), 8);

    closeBox(roster);
    // The window must be destroyed, not just hidden: a hidden one would bring its old selection
    // back on reopening.
    QVERIFY(roster.isNull());
    QVERIFY(!m_program->window(WindowId::Form2));
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->endCount(), 0);

    QWidget *fresh = openRoster();
    QVERIFY(fresh);
    auto *list = control<QListWidget>(fresh, "List1");
    QCOMPARE(list->count(), kRosterSize);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(control<QPlainTextEdit>(fresh, "Text1")->toPlainText().isEmpty());
    QCOMPARE(fresh->focusWidget(), list);
}

void TestRosterWindow::closeBoxOfTheLastWindowEndsTheProgram() {
    QPointer<QWidget> roster = openRoster();
    QVERIFY(roster);
    closeBox(m_main);
    // The closed window is destroyed, as quitterRebuildsAClosedMainWindow() checks, so the pointer
    // to it must not be kept.
    m_main = nullptr;
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form2")});

    // Unlike "Quitter", the close box brings no main window back.
    closeBox(roster);
    QVERIFY(roster.isNull());
    QTRY_COMPARE(m_program->endCount(), 1);
    QCOMPARE(m_program->openWindows(), QStringList());
}

void TestRosterWindow::quitterBringsBackTheMainWindow() {
    QPointer<QWidget> main = m_main;
    QPointer<QWidget> roster = openRoster();
    QVERIFY(roster);
    clickLine(control<QListWidget>(roster, "List1"), 2);

    clickOn(roster, "Command1");
    QVERIFY(roster.isNull());
    QVERIFY(!m_program->window(WindowId::Form2));
    QCOMPARE(m_program->window(WindowId::Form1), main.data());
    QVERIFY(main->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), main.data());
    // Leaves time for a late end of the program to be counted; a check made at once could miss it.
    QTest::qWait(20);
    QCOMPARE(m_program->endCount(), 0);
}

void TestRosterWindow::quitterRebuildsAClosedMainWindow() {
    QPointer<QWidget> oldMain = m_main;
    QPointer<QWidget> roster = openRoster();
    QVERIFY(roster);

    closeBox(m_main);
    m_main = nullptr;
    QVERIFY(oldMain.isNull());
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form2")});

    clickOn(roster, "Command1");
    QVERIFY(roster.isNull());
    QWidget *main = m_program->waitForWindow(WindowId::Form1);
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    // The roster was the last window when its button closed it, so an end could still be on its
    // way. The wait lets it show up in the count.
    QTest::qWait(50);
    QCOMPARE(m_program->endCount(), 0);

    // The rebuilt main window works, and closing it, the last, ends the program.
    m_main = main;
    QWidget *again = openRoster();
    QVERIFY(again);
    closeBox(again);
    QCOMPARE(m_program->endCount(), 0);
    closeBox(main);
    m_main = nullptr;
    QTRY_COMPARE(m_program->endCount(), 1);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestRosterWindow)
#include "tst_rosterwindow.moc"
