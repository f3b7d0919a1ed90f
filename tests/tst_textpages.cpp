// The presentation and figures pages, opened from the main window: their
// texts, their dress, and what the reader can and cannot do in them.

#include "faces.h"
#include "pagetexts.h"
#include "programtestcase.h"
#include "startup.h"
#include "storydata.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <array>

using namespace vork;
using namespace vork::test;

namespace {

// The values index kPages through int(page), so Presentation must stay 0 and Figures 1, in the
// order of that table's rows.
enum class Page { Presentation, Figures };

// What each page holds and how it opens.
struct PageCase {
    WindowId window;
    // The opener, firstFocus and secondFocus are object names, looked up on the main window or on
    // the page; the button caption and the length are what the page itself must show.
    const char *opener; // the main window's button that shows it
    QStringView button;
    // Whether the vertical bar is visible, which is not the same as whether the text can scroll:
    // the figures have no visible bar, yet their view still follows the caret.
    bool scrollBar;
    const char *firstFocus;
    const char *secondFocus;
    // Compared with codePoints(), whereas caret positions are compared with QString::size(), which
    // counts UTF-16 units.
    int length;
};

// One row per Page value, in the same order. The 3431 is the sum of the four pieces checked in
// presentationPieces: 907 + 750 + 838 + 936.
constexpr std::array<PageCase, 2> kPages = {{
    {WindowId::Form4, "Command5", u"Ah bon c'est ça le VORK...", true, "Command1", "Text1", 3431},
    {WindowId::Form5, "Command6", u"On s'en fout !!!", false, "Text1", "Command1", 956},
}};

const PageCase &info(Page page) {
    return kPages[int(page)];
}
Page other(Page page) {
    return page == Page::Presentation ? Page::Figures : Page::Presentation;
}

QString expectedText(Page page) {
    return page == Page::Presentation ? presentationText() : kFiguresText.toString();
}

// The box belongs to its page, so the pointer is good only while that window lives; after a page
// is closed and reopened it has to be looked up again.
QPlainTextEdit *textBox(QWidget *page) {
    return control<QPlainTextEdit>(page, "Text1");
}
QScrollBar *scrollBar(QWidget *page) {
    return textBox(page)->verticalScrollBar();
}

// The figures fit in their box in the toolkit's default font here. On a
// desktop whose default font is larger they do not, and having no bar, they
// scroll with the caret alone: this gives the box such a font.
bool runsBelowTheBox(QWidget *page) {
    // This changes the page as well as asking about it, and the larger font stays until the window
    // goes. Call it before recording a Place, since a new font lays the lines out again and moves
    // the scroll value.
    QPlainTextEdit *text = textBox(page);
    // A range of one page step or less would let a single Page Down reach the bottom. The tests
    // that compare places want to stop partway, with room above and below.
    if (text->verticalScrollBar()->maximum() <= text->verticalScrollBar()->pageStep()) {
        QFont larger = text->font();
        larger.setPointSizeF(larger.pointSizeF() * 2.5);
        text->setFont(larger);
        settle();
    }
    // True as soon as the text can scroll at all, a weaker condition than the one above; a test
    // that needs to stand strictly between top and bottom checks that itself.
    return text->verticalScrollBar()->maximum() > 0;
}

// cursorRect() is given in viewport coordinates, so it is the viewport's rectangle that must hold
// it, and the whole caret has to fit, not just a part.
bool caretIsInView(QPlainTextEdit *text) {
    return text->viewport()->rect().contains(text->cursorRect());
}

// Where the reader is in a page: what a reload or a reset would change.
struct Place {
    // QPlainTextEdit scrolls vertically by lines, so this value counts lines, not pixels.
    int scroll;
    int position;
    // Equal to position when nothing is selected; otherwise the end of the selection that stays
    // put while the caret moves.
    int anchor;
    bool operator==(const Place &) const = default;
};

Place placeIn(QWidget *page) {
    const QTextCursor cursor = textBox(page)->textCursor();
    return {scrollBar(page)->value(), cursor.position(), cursor.anchor()};
}

// QCOMPARE finds this by argument-dependent lookup, so it must stay in the same namespace as
// Place. QTest::toString allocates the result and Qt Test frees it after printing the failure.
char *toString(const Place &place) {
    return QTest::toString(
        QStringLiteral("scroll %1, caret %2, anchor %3").arg(place.scroll).arg(place.position).arg(place.anchor));
}

// The club writes sizes in ko with a decimal comma, some of them "Environ N".
// Returns hundredths of a kilobyte, or -1 for anything else.
int hundredths(QStringView size) {
    // The pattern is anchored at both ends and takes one or two decimals and no thousands space:
    // "Environ 12,5" and "12" match, "1 234,5" and "12,345" do not.
    static const QRegularExpression shape(QStringLiteral("^(?:Environ )?(\\d+)(?:,(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = shape.match(size.toString());
    if (!match.hasMatch())
        return -1;
    // Padding on the right makes a lone decimal count as tenths: "12,5" gives "50" and so 1250,
    // where a bare "5" would give 1205. With no decimals the empty capture becomes "00", so "12"
    // gives 1200.
    const int fraction = match.captured(2).leftJustified(2, QLatin1Char('0')).toInt();
    return match.captured(1).toInt() * 100 + fraction;
}

// 259415 -> "2 594,15", as the club writes figures.
QString frenchKilobytes(int hundredths) {
    QString units = QString::number(hundredths / 100);
    // The position counts from the left and moves left, so a space already inserted never shifts
    // the next one: "1234567" becomes "1234 567", then "1 234 567". Stopping at 0 keeps "594" from
    // gaining a leading space.
    for (qsizetype at = units.size() - 3; at > 0; at -= 3)
        units.insert(at, QLatin1Char(' '));
    // The remainder is padded on the left to two digits, so 5 hundredths come out as ",05" and not
    // ",5".
    return units + QLatin1Char(',') + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// QString::number ignores the system locale and writes a point, which makes the replacement
// dependable on any desktop. It also rounds to the decimals asked for.
QString frenchDecimal(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Qt Test runs each slot once for every row its _data partner adds. The window tests compare the
// full list of open windows, so they count on Form1 being the only one open when a row begins.
class TestTextPages : public ProgramTestCase {
    Q_OBJECT

  private slots:
    // The texts themselves.
    void presentationPieces_data();
    void presentationPieces();
    void presentationSeams_data();
    void presentationSeams();
    void textShape_data();
    void textShape();
    void onlyTheSignatureIsSpacedOut();
    void figuresAgreeWithTheCatalogue();

    // The windows.
    void controlDress_data();
    void controlDress();
    void opensWithTheWholeTextFromItsStart_data();
    void opensWithTheWholeTextFromItsStart();
    void tabMovesBetweenTheControls_data();
    void tabMovesBetweenTheControls();
    void keysOnTheButton_data();
    void keysOnTheButton();

    // Reading, never writing.
    void editingChangesNothing_data();
    void editingChangesNothing();
    void selectingAndCopyingWork_data();
    void selectingAndCopyingWork();
    void caretMovesAndScrolls_data();
    void caretMovesAndScrolls();

    // Lifetimes.
    void showingAgainKeepsTheOpenPage_data();
    void showingAgainKeepsTheOpenPage();
    void closedPageOpensAfresh_data();
    void closedPageOpensAfresh();
    void closingOneLeavesTheOthers_data();
    void closingOneLeavesTheOthers();
    void bothPagesOpenBesideTheMainWindow_data();
    void bothPagesOpenBesideTheMainWindow();

  private:
    // The helpers stay out of the private slots section: Qt Test would run a void function without
    // arguments, such as this one, as a test of its own.
    void addPageRows();
    // Clicks the page's button on the main window and waits for the page.
    QWidget *open(Page page);
    // Puts the focus in the text box with Tab, leaving its caret where it is.
    bool focusText(QWidget *page);
};

// For tests that need nothing but the page. A test that fetches a second column builds its own
// rows instead, since every row must fill all the columns.
void TestTextPages::addPageRows() {
    QTest::addColumn<Page>("page");
    QTest::newRow("presentation") << Page::Presentation;
    QTest::newRow("figures") << Page::Figures;
}

// QVERIFY returns without a value and so cannot be used in a function that returns a pointer; each
// caller checks the result before touching the window.
QWidget *TestTextPages::open(Page page) {
    clickOn(m_main, info(page).opener);
    return m_program->waitForWindow(info(page).window);
}

bool TestTextPages::focusText(QWidget *page) {
    QWidget *text = textBox(page);
    // The figures already start in the text box and need no Tab, the presentation needs one. The
    // limit of two ends the loop when Tab does not move the focus, and the result then tells the
    // caller.
    for (int tries = 0; tries < 2 && page->focusWidget() != text; ++tries)
        pressKey(page, Qt::Key_Tab);
    return page->focusWidget() == text;
}

// --- The texts ---

void TestTextPages::presentationPieces_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("length");
    // In this column and the next, false means the check is skipped, not that the opposite is
    // required.
    QTest::addColumn<bool>("endsWithStop");
    QTest::addColumn<bool>("beginsWithCapital");
    QTest::newRow("1, what the VORK is") << 0 << 907 << true << false;
    QTest::newRow("2, members and history") << 1 << 750 << true << true;
    QTest::newRow("3, a call to join") << 2 << 838 << true << true;
    QTest::newRow("4, how to join") << 3 << 936 << false << true;
}

void TestTextPages::presentationPieces() {
    QFETCH(int, piece);
    QFETCH(int, length);
    QFETCH(bool, endsWithStop);
    QFETCH(bool, beginsWithCapital);
    // The index counts from 0, while the row names and the failure messages count pieces from 1.
    const QStringView text = kPresentationPieces[piece];
    QCOMPARE(codePoints(text), length);
    if (endsWithStop)
        QCOMPARE(text.back(), QLatin1Char('.'));
    if (beginsWithCapital)
        QVERIFY2(text.front().isUpper(), qPrintable(text.left(20).toString()));
}

void TestTextPages::presentationSeams_data() {
    QTest::addColumn<int>("offset");
    // Each offset is the sum of the lengths before it, 907, 1657 and 2495, and so the index of the
    // next piece's first character. A piece whose length changes must be updated here, in
    // presentationPieces_data and in the totals.
    QTest::newRow("pieces 1 and 2") << 907;
    QTest::newRow("pieces 2 and 3") << 907 + 750;
    QTest::newRow("pieces 3 and 4") << 907 + 750 + 838;
}

void TestTextPages::presentationSeams() {
    QFETCH(int, offset);
    const QString text = presentationText();
    // Checking the total first keeps the offsets below inside the text. They are sums of code
    // points used as QString indexes, which agree as long as no character before them needs a
    // surrogate pair.
    QCOMPARE(codePoints(text), 3431);
    // Nothing stands between two pieces: a full stop, then at once a capital.
    const QString seam = text.mid(offset - 10, 20);
    // For offset 907, index 906 is the last character of piece 1 and index 907 the first of piece
    // 2.
    QVERIFY2(text.at(offset - 1) == QLatin1Char('.'), qPrintable(seam));
    QVERIFY2(text.at(offset).isUpper(), qPrintable(seam));
}

void TestTextPages::textShape_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("emailAddresses");
    QTest::newRow("presentation") << presentationText() << 3431 << 2;
    QTest::newRow("figures") << kFiguresText.toString() << 956 << 0;
}

void TestTextPages::textShape() {
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, emailAddresses);
    QCOMPARE(codePoints(text), length);

    // The ways to reach the club that the presentation gives.
    static const QRegularExpression address(QStringLiteral("[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+"));
    // Each dot of the host must be followed by more of the name, so a full stop that ends the
    // sentence is not taken into the address. The loop header moves on with it.next() and drops
    // the match, since only the number counts.
    int mails = 0;
    for (QRegularExpressionMatchIterator it = address.globalMatch(text); it.hasNext(); it.next())
        ++mails;
    QCOMPARE(mails, emailAddresses);
}

void TestTextPages::onlyTheSignatureIsSpacedOut() {
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    const QString texts[] = {presentationText(), kFiguresText.toString()};
    QStringList runs;
    // Each run is noted with its length and position, so one comparison below checks how many
    // there are, how long and where, and a failure prints them all.
    for (const QString &text : texts) {
        for (const QRegularExpressionMatch &match : run.globalMatch(text))
            runs << QStringLiteral("%1 spaces at %2").arg(match.capturedLength()).arg(match.capturedStart());
    }
    // The one run closes piece 4, before the signature, and nothing follows.
    const QStringView last = kPresentationPieces[3];
    const qsizetype start = last.indexOf(QLatin1String("  "));
    QVERIFY(start > 0);
    // The pieces are joined with nothing between them and this one is last, so it begins at the
    // total size less its own; adding start turns a place in the piece into a place in the whole
    // text.
    const qsizetype offset = presentationText().size() - last.size() + start;
    QCOMPARE(runs, QStringList{QStringLiteral("138 spaces at %1").arg(offset)});
    // Skipping 138 characters is right only because the comparison above has already failed the
    // test for a run of any other length.
    const QStringView signature = last.mid(start + 138);
    QVERIFY2(!signature.isEmpty() && signature.front().isLetter(), qPrintable(signature.toString()));
}

void TestTextPages::figuresAgreeWithTheCatalogue() {
    int total = 0;
    for (const StoryEntry &story : kStories) {
        // The -1 for an unreadable size has to be caught before the sum, or it would quietly take
        // a hundredth off the total.
        const int size = hundredths(story.size);
        QVERIFY2(size >= 0, qPrintable(story.title.toString() + QLatin1String(": ") + story.size.toString()));
        total += size;
    }
    // The sum is kept in whole hundredths, so it is exact: 259415 stands for 2 594,15 ko.
    QCOMPARE(total, 259415);

    const QString text = kFiguresText.toString();
    // The lookarounds keep the count from being found inside a longer number: a count of 12 would
    // not match in 120 or in 312.
    const QString stories = QStringLiteral("(?<!\\d)%1(?!\\d)").arg(kStoryCount);
    QVERIFY2(text.contains(QRegularExpression(stories)), "the number of stories");
    // Floating point comes in only for the larger units: 2594.15 / 1024 is about 2.533, written
    // "2,53 Mo", and dividing by 1024 again gives about 0.00247, written "0,0025 Go".
    const double kilobytes = total / 100.0;
    for (const QString &figure :
         {frenchKilobytes(total) + QLatin1String(" ko"), frenchDecimal(kilobytes / 1024, 2) + QLatin1String(" Mo"),
          frenchDecimal(kilobytes / 1024 / 1024, 4) + QLatin1String(" Go")})
        QVERIFY2(text.contains(figure), qPrintable(figure));
}

// --- The windows ---

void TestTextPages::controlDress_data() {
    addPageRows();
}

void TestTextPages::controlDress() {
    QFETCH(Page, page);
    const PageCase &expected = info(page);
    QWidget *window = open(page);
    QVERIFY(window);

    QPlainTextEdit *text = textBox(window);
    QCOMPARE(text->geometry(), toPixels(TwipsRect{120, 120, 6375, 5175}));
    QVERIFY(text->isReadOnly());
    // The text box is compared with whatever fontForFace gives for the default face, so the check
    // follows the desktop, while the button's font below is fixed by name and size.
    QCOMPARE(text->font().families(), fontForFace(FontFace::Default).families());
    QCOMPARE(text->font().pointSizeF(), fontForFace(FontFace::Default).pointSizeF());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text->verticalScrollBar()->isVisible(), expected.scrollBar);
    QVERIFY(!text->horizontalScrollBar()->isVisible());

    auto *button = control<QPushButton>(window, "Command1");
    QCOMPARE(button->geometry(), toPixels(TwipsRect{120, 5400, 6375, 375}));
    QCOMPARE(button->text(), expected.button.toString());
    const QFont font = button->font();
    // families() lists what was asked for, not what the system found, so this passes on a machine
    // without the font. value(0) yields an empty string for an empty list, which fails the
    // comparison instead of reading out of range.
    QCOMPARE(font.families().value(0), QStringLiteral("Comic Sans MS"));
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // A default button would answer Return from elsewhere in the window; keysOnTheButton checks
    // the keys themselves.
    QVERIFY(!button->isDefault());
}

void TestTextPages::opensWithTheWholeTextFromItsStart_data() {
    addPageRows();
}

void TestTextPages::opensWithTheWholeTextFromItsStart() {
    QFETCH(Page, page);
    QWidget *window = open(page);
    QVERIFY(window);
    QCOMPARE(m_program->openWindows(),
             (QStringList{QStringLiteral("Form1"), QLatin1String(windowName(info(page).window))}));

    QPlainTextEdit *text = textBox(window);
    QCOMPARE(text->toPlainText(), expectedText(page));
    QCOMPARE(codePoints(text->toPlainText()), info(page).length);
    // One block means the text holds no line break, so the lines on the screen come from wrapping
    // alone. The comparison of selectedText() in selectingAndCopyingWork relies on this, as Qt
    // puts U+2029 between blocks there.
    QCOMPARE(text->document()->blockCount(), 1);
    // The presentation runs below its box, which shows its start.
    if (info(page).scrollBar)
        QVERIFY(scrollBar(window)->maximum() > 0);
    QCOMPARE(placeIn(window), (Place{0, 0, 0}));

    // Activation comes from the window system some time after the window is shown, so it is waited
    // for; QApplication::focusWidget() on the next line means this page only once the page is
    // active.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), control(window, info(page).firstFocus));
}

void TestTextPages::tabMovesBetweenTheControls_data() {
    addPageRows();
}

void TestTextPages::tabMovesBetweenTheControls() {
    QFETCH(Page, page);
    QWidget *window = open(page);
    QVERIFY(window);
    QWidget *first = control(window, info(page).firstFocus);
    QWidget *second = control(window, info(page).secondFocus);
    QCOMPARE(window->focusWidget(), first);

    // With two controls each step must land on the other one, whichever way it goes. Going
    // backwards is tried both as Tab with Shift and as Backtab, the two forms in which the key can
    // arrive.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget *focus;
    } steps[] = {{Qt::Key_Tab, Qt::NoModifier, second},
                 {Qt::Key_Tab, Qt::NoModifier, first},
                 {Qt::Key_Tab, Qt::ShiftModifier, second},
                 {Qt::Key_Backtab, Qt::ShiftModifier, first}};
    for (const auto &step : steps) {
        pressKey(window, step.key, step.modifiers);
        QCOMPARE(window->focusWidget(), step.focus);
    }
    // A Tab is never typed into the text.
    QCOMPARE(textBox(window)->toPlainText(), expectedText(page));
}

void TestTextPages::keysOnTheButton_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");
    for (Page page : {Page::Presentation, Page::Figures}) {
        const QByteArray name = page == Page::Presentation ? "presentation" : "figures";
        // Neither button is a default or a cancel button.
        QTest::addRow("%s, Return", name.data()) << page << Qt::Key_Return << false;
        QTest::addRow("%s, Enter", name.data()) << page << Qt::Key_Enter << false;
        QTest::addRow("%s, Escape", name.data()) << page << Qt::Key_Escape << false;
        QTest::addRow("%s, Space presses it", name.data()) << page << Qt::Key_Space << true;
    }
}

void TestTextPages::keysOnTheButton() {
    QFETCH(Page, page);
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);
    // The QPointer turns null when the window is destroyed, which lets the end of the test tell a
    // deleted page from a hidden one.
    QPointer<QWidget> window = open(page);
    QVERIFY(window);
    QWidget *button = control(window, "Command1");
    // The presentation opens with the focus on its button; the figures open on the text and need
    // one Tab.
    if (window->focusWidget() != button)
        pressKey(window, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), button);

    pressKey(window, key);
    // Two separate facts: the program no longer lists the page, and the widget itself is gone.
    // After Space the button pointer dangles, so nothing below may use it.
    QCOMPARE(m_program->window(info(page).window) != nullptr, !closes);
    QCOMPARE(window.isNull(), closes);
    QVERIFY(m_program->window(WindowId::Form1));
}

// --- Reading, never writing ---

void TestTextPages::editingChangesNothing_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<bool>("middleClick");

    for (Page page : {Page::Presentation, Page::Figures}) {
        const QByteArray name = page == Page::Presentation ? "presentation" : "figures";
        // The middle click is kept apart from the keys because a QTestEventList plays key events
        // on one widget, while the click is sent to the window; that row passes an empty list,
        // which plays nothing.
        const auto row = [&](const char *what, QTestEventList keys, bool middleClick = false) {
            QTest::addRow("%s, %s", name.data(), what) << page << keys << middleClick;
        };
        QTestEventList letters;
        letters.addKeyClicks(QStringLiteral("Zut !"));
        row("letters", letters);
        QTestEventList backspace;
        backspace.addKeyClick(Qt::Key_Backspace);
        backspace.addKeyClick(Qt::Key_Backspace);
        row("Backspace", backspace);
        QTestEventList del;
        del.addKeyClick(Qt::Key_Delete);
        del.addKeyClick(Qt::Key_Delete);
        row("Delete", del);
        QTestEventList selectedDelete;
        selectedDelete.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        selectedDelete.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        selectedDelete.addKeyClick(Qt::Key_Delete);
        row("Delete over a selection", selectedDelete);
        QTestEventList newLine;
        newLine.addKeyClick(Qt::Key_Return);
        newLine.addKeyClick(Qt::Key_Enter);
        newLine.addKeyClick(Qt::Key_Return, Qt::ShiftModifier);
        row("Return and Enter", newLine);
        QTestEventList cut;
        cut.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        cut.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        cut.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        // A cut that merely copied would leave the text whole but replace the clipboard; the last
        // comparison of the test, against the text put there at the start, catches that.
        cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        row("Ctrl+X over a selection", cut);
        QTestEventList paste;
        paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        paste.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
        row("Ctrl+V and Shift+Insert", paste);
        QTestEventList selectAllAndType;
        selectAllAndType.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        selectAllAndType.addKeyClicks(QStringLiteral("x"));
        row("typing over the whole text", selectAllAndType);
        row("middle-click paste", {}, true);
    }
}

void TestTextPages::editingChangesNothing() {
    QFETCH(Page, page);
    QFETCH(QTestEventList, keys);
    QFETCH(bool, middleClick);

    const QString pasted = QStringLiteral("collé là");
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Filled before the page opens, so that each paste has something to insert; with an empty
    // clipboard the paste rows would prove nothing.
    clipboard->setText(pasted);
    // The middle button pastes from the selection clipboard, which exists only on some platforms,
    // X11 among them.
    if (clipboard->supportsSelection())
        clipboard->setText(pasted, QClipboard::Selection);

    QWidget *window = open(page);
    QVERIFY(window);
    QPlainTextEdit *text = textBox(window);
    // A click puts the focus and the caret inside the text, where a Backspace
    // or a Delete would have something to remove.
    clickOn(text);
    QCOMPARE(window->focusWidget(), text);
    QVERIFY(text->textCursor().position() > 0);
    // Attached after the click, so it records what the keys and the middle button do. It also
    // catches an edit that is undone at once, which comparing the text alone would miss.
    QSignalSpy changes(text->document(), &QTextDocument::contentsChange);

    if (middleClick) {
        // The click goes to the native window rather than to the widget, so Qt delivers it as it
        // would a real one; that is why the point is mapped to window coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, Qt::NoModifier,
                          text->mapTo(window, text->rect().center()));
        settle();
    }
    keys.simulate(window->focusWidget());
    settle();

    QCOMPARE(text->toPlainText(), expectedText(page));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!text->document()->isUndoAvailable());
    QVERIFY(!text->document()->isModified());
    QCOMPARE(m_program->openWindows(),
             (QStringList{QStringLiteral("Form1"), QLatin1String(windowName(info(page).window))}));
    QCOMPARE(clipboard->text(), pasted);
}

void TestTextPages::selectingAndCopyingWork_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("selected"); // characters from the start; -1 for all

    for (Page page : {Page::Presentation, Page::Figures}) {
        const QByteArray name = page == Page::Presentation ? "presentation" : "figures";
        QTestEventList shiftRight;
        for (int i = 0; i < 6; ++i)
            shiftRight.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        QTest::addRow("%s, Shift+Right", name.data()) << page << shiftRight << 6;
        QTestEventList all;
        all.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        QTest::addRow("%s, Ctrl+A", name.data()) << page << all << -1;
        QTestEventList toTheEnd;
        // This selects from the caret to the end, which is the whole text only because the caret
        // starts at 0, as the test checks before playing the keys.
        toTheEnd.addKeyClick(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::addRow("%s, Ctrl+Shift+End", name.data()) << page << toTheEnd << -1;
    }
}

void TestTextPages::selectingAndCopyingWork() {
    QFETCH(Page, page);
    QFETCH(QTestEventList, keys);
    QFETCH(int, selected);

    QWidget *window = open(page);
    QVERIFY(window);
    QVERIFY(focusText(window));
    QPlainTextEdit *text = textBox(window);
    QCOMPARE(text->textCursor().position(), 0);

    keys.simulate(window->focusWidget());
    settle();
    const QString expected = selected < 0 ? expectedText(page) : expectedText(page).left(selected);
    QCOMPARE(text->textCursor().selectedText(), expected);

    pressKey(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(text->toPlainText(), expectedText(page));
}

void TestTextPages::caretMovesAndScrolls_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("largerFont");
    QTest::newRow("presentation") << Page::Presentation << false;
    QTest::newRow("figures") << Page::Figures << false;
    QTest::newRow("figures in a larger font") << Page::Figures << true;
}

void TestTextPages::caretMovesAndScrolls() {
    QFETCH(Page, page);
    QFETCH(bool, largerFont);
    QWidget *window = open(page);
    QVERIFY(window);
    QVERIFY(focusText(window));
    QPlainTextEdit *text = textBox(window);
    QScrollBar *bar = scrollBar(window);
    // The size in UTF-16 units, the same unit as caret positions, and so the position just after
    // the last character.
    const int length = int(expectedText(page).size());
    // Whether the figures overflow their box in the default font depends on the desktop, so that
    // row makes no claim about the scroll value.
    const bool scrolls = page == Page::Presentation || largerFont;
    if (largerFont)
        QVERIFY(runsBelowTheBox(window));

    for (int i = 0; i < 3; ++i)
        pressKey(window, Qt::Key_Right);
    QCOMPARE(placeIn(window), (Place{0, 3, 3}));
    // Down moves by a line as displayed, so it works although the whole text is a single block.
    pressKey(window, Qt::Key_Down);
    QVERIFY(text->textCursor().position() > 3);

    // The view follows the caret down to the end; the bar is hidden in the
    // figures, but the text scrolls all the same.
    pressKey(window, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text->textCursor().position(), length);
    QVERIFY(caretIsInView(text));
    if (scrolls)
        QVERIFY(bar->value() > 0);
    QCOMPARE(bar->isVisible(), info(page).scrollBar);

    pressKey(window, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(placeIn(window), (Place{0, 0, 0}));
    if (scrolls) {
        pressKey(window, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QVERIFY(text->textCursor().position() > 0);
        QVERIFY(caretIsInView(text));
    }
}

// --- Lifetimes ---

void TestTextPages::showingAgainKeepsTheOpenPage_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("otherInFront");
    QTest::newRow("presentation, alone") << Page::Presentation << false;
    QTest::newRow("presentation, behind the figures") << Page::Presentation << true;
    QTest::newRow("figures, alone") << Page::Figures << false;
    QTest::newRow("figures, behind the presentation") << Page::Figures << true;
}

void TestTextPages::showingAgainKeepsTheOpenPage() {
    QFETCH(Page, page);
    QFETCH(bool, otherInFront);
    QPointer<QWidget> window = open(page);
    QVERIFY(window);
    QVERIFY(focusText(window));
    QVERIFY(runsBelowTheBox(window));
    QPlainTextEdit *text = textBox(window);
    // Somewhere down the text, with a few characters selected.
    pressKey(window, Qt::Key_PageDown);
    pressKey(window, Qt::Key_Right, Qt::ShiftModifier);
    pressKey(window, Qt::Key_Right, Qt::ShiftModifier);
    const Place place = placeIn(window);
    // Standing strictly between the two ends, the place would show a jump to the start as well as
    // one to the end.
    QVERIFY(place.scroll > 0 && place.scroll < scrollBar(window)->maximum());
    QCOMPARE(place.position - place.anchor, 2);
    QSignalSpy changes(text->document(), &QTextDocument::contentsChange);

    if (otherInFront) {
        QVERIFY(open(other(page)));
        // The page must first have lost its place in front, or the wait for it to be active again
        // below would succeed without anything having raised it.
        QTRY_VERIFY(QApplication::activeWindow() != window);
    }
    // The same pointer must come back: clicking the opener again shows the page already open and
    // does not build a second one.
    QCOMPARE(open(page), window.data());
    QTRY_COMPARE(QApplication::activeWindow(), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(text->toPlainText(), expectedText(page));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(placeIn(window), place);
}

void TestTextPages::closedPageOpensAfresh_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("presentation, its button") << Page::Presentation << false;
    QTest::newRow("presentation, its close box") << Page::Presentation << true;
    QTest::newRow("figures, its button") << Page::Figures << false;
    QTest::newRow("figures, its close box") << Page::Figures << true;
}

void TestTextPages::closedPageOpensAfresh() {
    QFETCH(Page, page);
    QFETCH(bool, byCloseBox);
    QPointer<QWidget> window = open(page);
    QVERIFY(window);
    QVERIFY(focusText(window));
    QVERIFY(runsBelowTheBox(window));
    pressKey(window, Qt::Key_End, Qt::ControlModifier);
    // The page has to be away from its start before it closes, or a reopened page that kept the
    // old place would look the same as a fresh one.
    QVERIFY(scrollBar(window)->value() > 0);

    if (byCloseBox)
        closeBox(window);
    else
        clickOn(window, "Command1");
    QVERIFY(window.isNull());
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QVERIFY(m_main->isVisible());
    // Lets queued events run first, so that an end of the program set off by the closing but not
    // yet carried out would still be counted.
    QTest::qWait(10);
    QCOMPARE(m_program->endCount(), 0);

    QWidget *fresh = open(page);
    QVERIFY(fresh);
    QCOMPARE(textBox(fresh)->toPlainText(), expectedText(page));
    QCOMPARE(placeIn(fresh), (Place{0, 0, 0}));
    QCOMPARE(fresh->focusWidget(), control(fresh, info(page).firstFocus));
}

void TestTextPages::closingOneLeavesTheOthers_data() {
    // Shares the rows of closedPageOpensAfresh, so both tests must go on fetching the same two
    // columns, page and byCloseBox.
    closedPageOpensAfresh_data();
}

void TestTextPages::closingOneLeavesTheOthers() {
    QFETCH(Page, page);
    QFETCH(bool, byCloseBox);
    // The local variable hides the function of the same name from its own initialiser onwards,
    // hence the :: on each call in this test.
    QPointer<QWidget> other = open(::other(page));
    QVERIFY(other);
    QVERIFY(focusText(other));
    QVERIFY(runsBelowTheBox(other));
    pressKey(other, Qt::Key_PageDown);
    // One selected character sets the caret and the anchor apart, so losing the selection would
    // show in the comparison even if the caret stayed.
    pressKey(other, Qt::Key_Right, Qt::ShiftModifier);
    const Place otherPlace = placeIn(other);
    QVERIFY(otherPlace.scroll > 0);
    QSignalSpy otherChanges(textBox(other)->document(), &QTextDocument::contentsChange);
    const QRect mainPlace = m_main->geometry();

    QPointer<QWidget> window = open(page);
    QVERIFY(window);
    if (byCloseBox)
        closeBox(window);
    else
        clickOn(window, "Command1");
    QVERIFY(window.isNull());

    QCOMPARE(m_program->openWindows(),
             (QStringList{QStringLiteral("Form1"), QLatin1String(windowName(info(::other(page)).window))}));
    // The QPointer is tested first, so a page wrongly closed along with its neighbour fails here
    // instead of being dereferenced.
    QVERIFY(other && other->isVisible());
    QCOMPARE(textBox(other)->toPlainText(), expectedText(::other(page)));
    QCOMPARE(otherChanges.count(), 0);
    QCOMPARE(placeIn(other), otherPlace);
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_main->geometry(), mainPlace);
    QTest::qWait(10);
    QCOMPARE(m_program->endCount(), 0);
}

void TestTextPages::bothPagesOpenBesideTheMainWindow_data() {
    QTest::addColumn<Page>("first");
    QTest::newRow("presentation first") << Page::Presentation;
    QTest::newRow("figures first") << Page::Figures;
}

void TestTextPages::bothPagesOpenBesideTheMainWindow() {
    QFETCH(Page, first);
    QWidget *earlier = open(first);
    QVERIFY(earlier);
    QWidget *later = open(other(first));
    QVERIFY(later);

    // The expected list is the same for both rows, so openWindows() must not depend on which page
    // was opened first.
    QCOMPARE(m_program->openWindows(),
             (QStringList{QStringLiteral("Form1"), QStringLiteral("Form4"), QStringLiteral("Form5")}));
    for (QWidget *window : {m_main, earlier, later})
        QVERIFY2(window->isVisible(), qPrintable(window->objectName()));
    // The one shown last is in front, each with its own text.
    QTRY_COMPARE(QApplication::activeWindow(), later);
    QCOMPARE(textBox(earlier)->toPlainText(), expectedText(first));
    QCOMPARE(textBox(later)->toPlainText(), expectedText(other(first)));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestTextPages)
#include "tst_textpages.moc"
