// What a user's desktop brings to the program, on the offscreen platform: a
// dark palette, a large font, missing typefaces, a screen reader's questions
// and the caret of the one-line boxes.

#include "boxanswerer.h"
#include "programfixture.h"
#include "screenfit.h"
#include "startup.h"
#include "storydata.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>

using namespace vork;
using namespace vork::test;

namespace {

// The tests compare this value exactly, both with each window's palette and with the most frequent
// pixel of each label that has text, so a ground that is off by one step in any channel fails.
constexpr QColor kGrey(128, 128, 128);

// The window names and the main window's buttons that open them.
struct WindowOpener {
    WindowId window;
    // Null for the main window, which no button opens.
    const char *button;
    const char *caption;
};
// The order is relied on: openAll() returns its windows in this order, so windows.at(2) is Form3,
// the catalogue, and windowsAreNamedFrames() matches captions to windows by index. A new row also
// changes the count of five that the tests compare against.
constexpr std::array<WindowOpener, 5> kWindows = {{
    {WindowId::Form1, nullptr, "Tout ce que vous avez toujours voulu savoir sur le VORK !"},
    {WindowId::Form2, "Command1", "Les héros du VORK."},
    {WindowId::Form3, "Command3", "Les textes du VORK."},
    {WindowId::Form4, "Command5", "Alors c'est quoi le VORK ???"},
    {WindowId::Form5, "Command6", "Tout plein de nombres à la con."},
}};

// A dark theme such as KDE's Breeze Dark: light text on dark grounds.
QPalette darkPalette() {
    QPalette palette;
    const QColor ground(49, 54, 59), base(35, 38, 41), text(252, 252, 252);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, ground);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, ground);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Light, QColor(70, 77, 84));
    palette.setColor(QPalette::Mid, QColor(40, 44, 48));
    palette.setColor(QPalette::Dark, QColor(20, 22, 24));
    return palette;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QColor colour) {
    // Undoes the sRGB curve for one channel between 0 and 1, linear near black and a power above
    // it. For kGrey, 128/255 is 0.502, which comes out at about 0.216.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so a grey's luminance equals its single channel value and
    // white's is 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top whichever argument it is, so the order does not matter and equal
// colours give 1. Against kGrey, black reaches about 0.266 / 0.05 = 5.3, while white gets only
// 1.05 / 0.266 = 3.9.
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a label paints: its most frequent colour is its ground, and its text
// is the painted colour that stands out most from it.
struct Painted {
    QColor ground;
    QColor text;
};

Painted paintedColours(QWidget *label) {
    // RGB32 gives every pixel a full alpha, so equal colours are equal keys in the count below.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    // Starting below zero lets the first colour counted win at once. Between equally frequent
    // colours the hash's order decides, so the result means something only where the ground
    // clearly outnumbers the text.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starts from the ground itself, at a contrast of 1. A label that paints no visible text
    // therefore returns the same colour twice and fails any threshold above 1, and the blended
    // edge pixels of smoothed letters lose to the full text colour.
    QColor text = QColor(ground);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrast(QColor(it.key()), QColor(ground)) > contrast(text, QColor(ground)))
            text = QColor(it.key());
    }
    return {QColor(ground), text};
}

// Where a one-line box draws its text: its contents less Qt's margins.
QRect lineTextArea(QLineEdit *line) {
    // Rebuilds the option a style needs to lay out a line box, then asks that style for the
    // contents, so the result follows whichever style is running.
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->rect();
    // A box without a frame must report a width of zero, or the style could take off a border that
    // is not drawn.
    option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    option.features = QStyleOptionFrame::None;
    const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    // QLineEdit keeps two pixels either side and one above and below.
    return contents.marginsRemoved(line->textMargins()).adjusted(2, 1, -2, -1);
}

// The style decides how much of a button its border and padding take, so the room is asked of it
// and not computed from the button's size.
QRect buttonTextArea(QPushButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// The part of a label that its window shows.
QRect visiblePart(QLabel *label) {
    // The label's geometry is in its parent's coordinates and the window's rectangle in the
    // window's, so they can be intersected only for a direct child of the window. The shift by the
    // label's position then brings the result into its own coordinates: a 100 x 30 label at (10,
    // 90) in a 200 x 100 window leaves (0, 0, 100, 10).
    const QRect inWindow = label->geometry() & label->window()->rect();
    return label->contentsRect() & inWindow.translated(-label->pos());
}

// How many pixels a text has to spare in an area, across and down: negative
// where it is cut.
QSize spare(const QFont &font, const QString &text, const QRect &area) {
    // Measures the text as a single line. Rounding down keeps a small overflow visible: a text
    // 50.4 pixels wide in an area of 50 gives -0.4, which becomes -1, where plain truncation would
    // give 0 and pass.
    const QFontMetricsF metrics(font);
    return QSize(int(std::floor(area.width() - metrics.horizontalAdvance(text))),
                 int(std::floor(area.height() - metrics.height())));
}

// Whether a multi-line box shows its whole text: its last line ends inside
// the view without any scrolling.
bool showsWholeText(QPlainTextEdit *box) {
    const QTextCursor kept = box->textCursor();
    // Moving to the end makes the view scroll if the last line is out of sight, which the scroll
    // bar's value then reveals. The cursor's rectangle is in viewport coordinates, so it can be
    // tested against the viewport directly.
    box->moveCursor(QTextCursor::End);
    const bool whole = box->verticalScrollBar()->value() == 0 && box->verticalScrollBar()->maximum() == 0 &&
                       box->viewport()->rect().contains(box->cursorRect());
    // Restoring the cursor may scroll the view to it, so the scroll bar goes back to the top only
    // afterwards.
    box->setTextCursor(kept);
    box->verticalScrollBar()->setValue(0);
    return whole;
}

// Ends the whole test run when there is no interface, so callers use the result unchecked. Qt
// keeps ownership of the interface; callers must not delete it.
QAccessibleInterface *accessible(QObject *object) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, each _data() function to fill the
// rows of the test it is named after, and cleanup() after every row. Tests put their program in
// m_program, mostly through openAll(), and leave its destruction to cleanup(), which also runs
// when a check has returned early.
class TestDesktop : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void labelsStayDarkOnTheGrey_data();
    void labelsStayDarkOnTheGrey();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void facesFallBackToPlainSans_data();
    void facesFallBackToPlainSans();

    void lineBoxShowsACaret();
    void lineBoxCaretMovesAndTextStays_data();
    void lineBoxCaretMovesAndTextStays();

    void windowsAreNamedFrames();
    void stripsAreHiddenAndLabelsPressable();
    void pressingALabelReturnsBeforeTheBox_data();
    void pressingALabelReturnsBeforeTheBox();
    void messageBoxIsModalToAssistiveTechnology();

    void fittedFramePosition_data();
    void fittedFramePosition();

  private:
    // A fresh program with all five windows open.
    QList<QWidget *> openAll();

    std::unique_ptr<Program> m_program;
    // This palette and the font below are taken once the application is prepared, and cleanup()
    // puts them back because some rows replace them for the whole application.
    QPalette m_desktopPalette;
    QFont m_desktopFont;
};

void TestDesktop::initTestCase() {
    // Preparation comes before the two copies, so that cleanup() restores the prepared state and
    // not the one before it.
    prepareApplication(*qobject_cast<QApplication *>(qApp));
    m_desktopPalette = QApplication::palette();
    m_desktopFont = QApplication::font();
}

void TestDesktop::cleanup() {
    // The program goes first, so its windows no longer have to follow the palette and font being
    // restored. The final wait fails the test if any top-level widget outlives its program and
    // would disturb the next row.
    m_program.reset();
    settle();
    QApplication::setPalette(m_desktopPalette);
    QApplication::setFont(m_desktopFont);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Returns an empty list when the main window does not come up, which is why callers compare the
// size with five before using at(). Otherwise there is one entry per row of kWindows, whatever
// waitForWindow() returned for it.
QList<QWidget *> TestDesktop::openAll() {
    m_program = std::make_unique<Program>();
    QList<QWidget *> windows;
    QWidget *main = m_program->start();
    if (!main)
        return windows;
    for (const WindowOpener &opener : kWindows) {
        // The main window is already open after start(), so its row has nothing to click and is
        // only waited for.
        if (opener.button)
            clickOn(main, opener.button);
        windows << m_program->waitForWindow(opener.window);
    }
    return windows;
}

// --- Colours ---

void TestDesktop::labelsStayDarkOnTheGrey_data() {
    // There are three rows and not four, because the moment of switching matters only when the
    // dark palette is used.
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switchedWhileOpen");
    QTest::newRow("desktop's own palette") << false << false;
    QTest::newRow("dark palette") << true << false;
    QTest::newRow("dark palette, switched to while open") << true << true;
}

void TestDesktop::labelsStayDarkOnTheGrey() {
    QFETCH(bool, dark);
    QFETCH(bool, switchedWhileOpen);
    // Here the windows are built under the dark palette, while the switch further down reaches
    // windows that are already open. The two take different paths: colours chosen at construction,
    // and colours kept through a palette change.
    if (dark && !switchedWhileOpen)
        QApplication::setPalette(darkPalette());
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    if (dark && switchedWhileOpen)
        QApplication::setPalette(darkPalette());
    settle();

    // Contrast never exceeds 21, so the first label measured replaces this.
    double lowest = 100;
    for (QWidget *window : windows) {
        QVERIFY(window);
        QCOMPARE(window->palette().color(QPalette::Window), kGrey);
        for (QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            // An empty label paints no text, so its contrast would be 1 and fail for no reason.
            if (label->text().isEmpty())
                continue;
            const Painted painted = paintedColours(label);
            QCOMPARE(painted.ground, kGrey);
            const double ratio = contrast(painted.text, painted.ground);
            lowest = std::min(lowest, ratio);
            // On kGrey only dark text can pass: 4.5 needs a luminance of at most about 0.009, and
            // even white stops at 3.9. A label that took the dark theme's light text is therefore
            // caught here.
            if (ratio < 4.5)
                QFAIL(qPrintable(QStringLiteral("%1 of %2: %3 on grey, contrast %4:1")
                                     .arg(label->text(), window->objectName(), painted.text.name())
                                     .arg(ratio, 0, 'f', 2)));
        }
        // The lists, boxes and buttons follow the desktop.
        const QPalette desktop = QApplication::palette();
        // The expected colours are read after any switch, so in the dark rows they are the dark
        // ones. Child widgets of other kinds pass through unchecked.
        for (QWidget *widget : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QPushButton *>(widget)) {
                QCOMPARE(widget->palette().color(QPalette::Button), desktop.color(QPalette::Button));
                QCOMPARE(widget->palette().color(QPalette::ButtonText), desktop.color(QPalette::ButtonText));
            } else if (qobject_cast<QListWidget *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                       qobject_cast<QPlainTextEdit *>(widget)) {
                QCOMPARE(widget->palette().color(QPalette::Base), desktop.color(QPalette::Base));
                QCOMPARE(widget->palette().color(QPalette::Text), desktop.color(QPalette::Text));
            }
        }
    }
    qInfo("lowest contrast of a label's text on the grey: %.2f:1", lowest);
}

// --- Fonts ---

void TestDesktop::everyTextShowsWhole_data() {
    QTest::addColumn<qreal>("desktopPoints"); // 0: the desktop's own font
    QTest::newRow("desktop's own font") << 0.0;
    QTest::newRow("16-point desktop font") << 16.0;
}

void TestDesktop::everyTextShowsWhole() {
    QFETCH(qreal, desktopPoints);
    if (desktopPoints > 0) {
        // A copy of the current font with only the size changed, set before the windows are opened
        // so that they are built with it.
        QFont large = QApplication::font();
        large.setPointSizeF(desktopPoints);
        QApplication::setFont(large);
    }
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);

    // Larger than any room expected, so the first texts replace it. Width and height are tracked
    // apart and may come from two different texts.
    QSize least(1000, 1000);
    QString tightestAcross, tightestDown;
    // QFAIL returns only from this lambda, not from the test. Each caller must therefore look at
    // currentTestFailed() after the call and return itself.
    const auto check = [&](QWidget *control, const QString &text, const QSize &room) {
        if (room.width() < least.width())
            tightestAcross = text;
        if (room.height() < least.height())
            tightestDown = text;
        // Must come after the two comparisons above, which need the previous minimum to tell
        // whether this text is the tightest so far.
        least = least.boundedTo(room);
        if (room.width() < 0 || room.height() < 0)
            QFAIL(qPrintable(QStringLiteral("%1 in %2 of %3 is cut: %4 x %5 pixels to spare")
                                 .arg(text, control->objectName(), control->window()->objectName())
                                 .arg(room.width())
                                 .arg(room.height())));
    };

    // Every caption of every button and label, in all five windows.
    for (QWidget *window : windows) {
        QVERIFY(window);
        for (auto *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            check(button, button->text(), spare(button->font(), button->text(), buttonTextArea(button)));
            if (QTest::currentTestFailed())
                return;
        }
        for (auto *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty())
                continue;
            // Measured against the visible part and not the label's full size, so a caption that
            // runs past the window's edge counts as cut even if its label is wide enough.
            check(label, label->text(), spare(label->font(), label->text(), visiblePart(label)));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every story's authors, category, files, state and size.
    QWidget *catalogue = windows.at(2);
    auto *list = control<QListWidget>(catalogue, "List1");
    auto *authors = control<QPlainTextEdit>(catalogue, "Text1");
    // Clicking line n must show story n, so the list has to keep the order of kStories. The boxes
    // change with every click, which is why their texts are read again each time.
    for (int story = 0; story < kStoryCount; ++story) {
        clickLine(list, story);
        QCOMPARE(authors->toPlainText(), kStories[story].authors.toString());
        if (!showsWholeText(authors))
            QFAIL(qPrintable(QStringLiteral("the authors of story %1 run past their box").arg(story)));
        // These are one-line boxes, measured with font metrics. The authors' box above may wrap
        // its text, so it is checked by scrolling instead.
        for (const char *name : {"Text2", "Text3", "Text4", "Text6"}) {
            auto *line = control<QLineEdit>(catalogue, name);
            check(line, line->text(), spare(line->font(), line->text(), lineTextArea(line)));
            if (QTest::currentTestFailed())
                return;
        }
    }
    qInfo("least room left by a caption or a one-line box's text: %d pixels across (%s), %d down (%s)", least.width(),
          qPrintable(tightestAcross), least.height(), qPrintable(tightestDown));
}

void TestDesktop::facesFallBackToPlainSans_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    // Left empty where no particular face is looked for; the test then expects DejaVu Sans
    // wherever it runs.
    QTest::addColumn<QString>("installed"); // the face meant, where it is installed
    QTest::newRow("Comic Sans MS, 8.25 points") << WindowId::Form1 << "Command1"
                                                << "Comic Neue";
    QTest::newRow("Comic Sans MS, 48 points") << WindowId::Form1 << "Label1"
                                              << "Comic Neue";
    QTest::newRow("Small Fonts") << WindowId::Form1 << "Label4"
                                 << "";
    QTest::newRow("the program's default face") << WindowId::Form3 << "Text2"
                                                << "";
}

// The suite runs a second time with a fontconfig that lacks Comic Neue but
// has a calligraphic face: the buttons must stay plain sans-serif there too.
void TestDesktop::facesFallBackToPlainSans() {
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    QFETCH(QString, installed);
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    // The fetched string named control hides the helper function of that name, hence the full
    // qualification.
    QWidget *widget = vork::test::control(m_program->window(window), qPrintable(control));
    QVERIFY(widget);

    // The widget's font says only what was asked for; QFontInfo says which face was really
    // matched, and that is what the checks below need.
    const QFontInfo resolved(widget->font());
    const bool meantIsThere = !installed.isEmpty() && QFontDatabase::hasFamily(installed);
    qInfo("%s resolves to %s (Comic Neue %s)", qPrintable(control), qPrintable(resolved.family()),
          QFontDatabase::hasFamily(QStringLiteral("Comic Neue")) ? "installed" : "missing");
    QCOMPARE(resolved.family(), meantIsThere ? installed : QStringLiteral("DejaVu Sans"));
    QVERIFY(!resolved.italic());
    QCOMPARE(resolved.bold(), widget->font().bold());
}

// --- The one-line boxes' caret ---

void TestDesktop::lineBoxShowsACaret() {
    // With blinking off, the caret is in every picture taken of a focused box, whatever the moment
    // of the grab.
    QApplication::setCursorFlashTime(0); // a steady caret, for the pictures
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    QWidget *catalogue = windows.at(2);
    clickLine(control<QListWidget>(catalogue, "List1"), 3);
    auto *line = control<QLineEdit>(catalogue, "Text2");
    QCOMPARE(line->text(), QStringLiteral("Presque agréé VORK"));

    // What an editable box of the same size, face and text draws.
    QLineEdit reference(catalogue);
    reference.setGeometry(line->geometry().translated(0, 100));
    reference.setFont(line->font());
    reference.setText(line->text());
    // A child added to a window that is already visible stays hidden until it is shown.
    reference.show();

    for (int position : {0, 7}) {
        catalogue->activateWindow();
        clickOn(line);
        // The click gives the box focus but also puts the caret where it landed, so the position
        // is set after it.
        line->setCursorPosition(position);
        reference.setCursorPosition(position);
        settle();
        QCOMPARE(QApplication::focusWidget(), line);
        const QImage withCaret = line->grab().toImage();
        // Moving the focus takes the caret from one box to the other, so this one step gives the
        // reference with its caret and the tested box without. The focus then goes back for the
        // fourth picture.
        reference.setFocus();
        settle();
        const QImage referenceWithCaret = reference.grab().toImage();
        const QImage withoutCaret = line->grab().toImage();
        reference.clearFocus();
        line->setFocus();
        settle();
        const QImage referenceWithoutCaret = reference.grab().toImage();
        QCOMPARE(withCaret.size(), referenceWithCaret.size());
        // Inside the frame, which the focus colours, only the caret differs
        // between the focused and the unfocused box: the same columns as in
        // an editable box.
        const QRect inside = lineTextArea(line);
        int caretColumns = 0;
        // Whole columns are compared: one counts as caret if any of its pixels changes with the
        // focus. Widget coordinates index the pictures directly, which needs a device pixel ratio
        // of 1.
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool ours = false, theirs = false;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                ours |= withCaret.pixel(x, y) != withoutCaret.pixel(x, y);
                theirs |= referenceWithCaret.pixel(x, y) != referenceWithoutCaret.pixel(x, y);
            }
            if (ours != theirs)
                QFAIL(qPrintable(QStringLiteral("at %1, column %2 is %3 the caret")
                                     .arg(position)
                                     .arg(x)
                                     .arg(ours ? "wrongly in" : "missing from")));
            caretColumns += theirs;
        }
        // If neither box drew a caret, every column would agree and the loop would pass; this
        // count rules that out.
        QVERIFY(caretColumns > 0);
    }
    QApplication::setCursorFlashTime(1000);
}

void TestDesktop::lineBoxCaretMovesAndTextStays_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("category") << "Text2";
    QTest::newRow("state") << "Text4";
    QTest::newRow("size") << "Text6";
}

void TestDesktop::lineBoxCaretMovesAndTextStays() {
    QFETCH(QString, box);
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    QWidget *catalogue = windows.at(2);
    clickLine(control<QListWidget>(catalogue, "List1"), 0);
    auto *line = control<QLineEdit>(catalogue, qPrintable(box));
    const QString text = line->text();
    // With a single character, Right and End would stop at the same place and the checks below
    // could not tell them apart.
    QVERIFY(text.size() >= 2);
    catalogue->activateWindow();
    clickOn(line);
    QCOMPARE(QApplication::focusWidget(), line);
    pressKey(catalogue, Qt::Key_Home);
    QCOMPARE(line->cursorPosition(), 0);

    pressKey(catalogue, Qt::Key_Right);
    QCOMPARE(line->cursorPosition(), 1);
    pressKey(catalogue, Qt::Key_End);
    QCOMPARE(line->cursorPosition(), text.size());
    // Selecting by keyboard works backwards from the end, so one step takes the last character:
    // for a text "abc" it selects "c".
    pressKey(catalogue, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(line->selectedText(), text.right(1));
    pressKey(catalogue, Qt::Key_Home);
    QCOMPARE(line->cursorPosition(), 0);

    // Gives Ctrl+V something to paste; with an empty clipboard the text would stay the same even
    // in an editable box.
    QGuiApplication::clipboard()->setText(QStringLiteral("collé"));
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_X, Qt::NoModifier},
                                         {Qt::Key_Delete, Qt::NoModifier},
                                         {Qt::Key_Backspace, Qt::NoModifier},
                                         {Qt::Key_V, Qt::ControlModifier},
                                         {Qt::Key_X, Qt::ControlModifier},
                                         {Qt::Key_Z, Qt::ControlModifier}}) {
        // Selects from the start to the end, so that any edit getting through would replace or
        // erase the whole text. It relies on the caret being at 0, which the Home before the loop
        // and the one closing each round provide.
        pressKey(catalogue, Qt::Key_End, Qt::ShiftModifier);
        pressKey(catalogue, key, modifiers);
        QCOMPARE(line->text(), text);
        pressKey(catalogue, Qt::Key_Home);
    }
    QVERIFY(line->isReadOnly());
}

// --- What a screen reader sees ---

void TestDesktop::windowsAreNamedFrames() {
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface *iface = accessible(windows.at(i));
        QCOMPARE(iface->role(), QAccessible::Window);
        // The captions are UTF-8 literals with accents, so they are decoded explicitly.
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(kWindows[i].caption));
        // Every control the window shows a reader is one of its own.
        for (int child = 0; child < iface->childCount(); ++child) {
            // The tree is checked in both directions: the child must name this window as its
            // parent, and the window must find the child at the index it was fetched from.
            QAccessibleInterface *control = iface->child(child);
            QVERIFY(control);
            QCOMPARE(control->parent()->object(), windows.at(i));
            QCOMPARE(iface->indexOfChild(control), child);
        }
    }
}

void TestDesktop::stripsAreHiddenAndLabelsPressable() {
    const QList<QWidget *> windows = openAll();
    QCOMPARE(windows.size(), 5);
    QWidget *main = windows.first();
    QAccessibleInterface *window = accessible(main);
    // Eight of the twelve controls are left: the four strips are not.
    QCOMPARE(window->childCount(), 8);
    for (const char *strip : {"Label5", "Label6", "Label7", "Label8"}) {
        // The strip can still be queried directly; what must hold is that the window does not list
        // it, that its state is invisible and that it offers no action.
        QAccessibleInterface *iface = accessible(control(main, strip));
        QCOMPARE(window->indexOfChild(iface), -1);
        QVERIFY(iface->state().invisible);
        QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
        // A point on a strip finds nothing a reader would name.
        const QRect place = control(main, strip)->geometry();
        // childAt() expects screen coordinates, so the strip's centre is mapped from the main
        // window first. Finding nothing there is accepted, and so is another element with a name.
        QAccessibleInterface *atPoint =
            window->childAt(main->mapToGlobal(place.center()).x(), main->mapToGlobal(place.center()).y());
        QVERIFY(!atPoint || !atPoint->text(QAccessible::Name).isEmpty());
    }
    for (int child = 0; child < window->childCount(); ++child)
        QVERIFY(!window->child(child)->text(QAccessible::Name).isEmpty());

    for (const auto &[name, caption] : {std::pair{"Label1", "About VORK"}, {"Label4", "pssst..."}}) {
        QWidget *label = control(main, name);
        QAccessibleInterface *iface = accessible(label);
        QVERIFY(window->indexOfChild(iface) >= 0);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(caption));
        QVERIFY(iface->actionInterface());
        // Exactly one action, the press. NoFocus below means the label takes no keyboard focus
        // even though a reader can press it.
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    // A caption that answers no click offers nothing to press.
    QAccessibleInterface *authors = accessible(control(windows.at(2), "Label1"));
    QCOMPARE(authors->text(QAccessible::Name), QStringLiteral("Auteurs:"));
    QVERIFY(!authors->actionInterface() || authors->actionInterface()->actionNames().isEmpty());
}

void TestDesktop::pressingALabelReturnsBeforeTheBox_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::newRow("About VORK") << "Label1"
                                << "Version:";
    QTest::newRow("pssst...") << "Label4"
                              << "Pssst...";
}

void TestDesktop::pressingALabelReturnsBeforeTheBox() {
    QFETCH(QString, label);
    QFETCH(QString, title);
    m_program = std::make_unique<Program>();
    QWidget *main = m_program->start();
    QVERIFY(main);
    QAccessibleInterface *iface = accessible(control(main, qPrintable(label)));
    QVERIFY(iface->actionInterface());

    // Nobody is there yet to answer a box. If the press opened it inside this call, the box's own
    // event loop would hold the test here, so getting past this line already shows that the box is
    // deferred.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Back from the press, and no box has run yet.
    QVERIFY(!QApplication::activeModalWidget());
    // Created only now, and in time: the box can appear once QTRY_VERIFY below runs the event
    // loop.
    BoxAnswerer answerer({Answer::Ok});
    QTRY_VERIFY(answerer.done());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, title);
}

void TestDesktop::messageBoxIsModalToAssistiveTechnology() {
    m_program = std::make_unique<Program>();
    QWidget *main = m_program->start();
    QVERIFY(main);
    // What a reader hears of the box while it is open; the box is answered
    // whatever it says.
    QAccessible::Role role = QAccessible::NoRole;
    QString name, value;
    bool modal = false;
    QTimer poll;
    // Timers keep firing inside a modal box's event loop, so this can question the box and close
    // it even while the click that opened it has not returned.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAccessibleInterface *iface = accessible(box);
        // Everything is copied out before OK is clicked, because the interface must not be used
        // once its box may be gone.
        role = iface->role();
        name = iface->text(QAccessible::Name);
        value = iface->text(QAccessible::Value);
        modal = iface->state().modal;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    clickOn(main, "Command4"); // Le BRAX
    // If no box ever appeared this passes at once, but the role would still be NoRole and the next
    // comparison fails.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Patience..."));
    QCOMPARE(value, QStringLiteral("Pas encore disponible. Attendez la prochaine version..."));
    QVERIFY(modal);
}

// --- Places on a small screen ---

void TestDesktop::fittedFramePosition_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");
    // All rows assume an area of 640 x 512 at the origin. In the second, 95 + 480 = 575 is 63 too
    // far down, so 95 becomes 32; in the third, 200 + 524 = 724 is 84 too far right, so 200
    // becomes 116. The 600-pixel frame would have to go up to -88, but the top edge wins and it
    // stops at 0.
    QTest::newRow("fits: stays") << QRect(79, 20, 524, 475) << QPoint(79, 20);
    QTest::newRow("runs off the bottom: up by as much") << QRect(79, 95, 524, 480) << QPoint(79, 32);
    QTest::newRow("runs off the right: left by as much") << QRect(200, 10, 524, 400) << QPoint(116, 10);
    QTest::newRow("above and left of the area: onto it") << QRect(-30, -8, 100, 100) << QPoint(0, 0);
    QTest::newRow("taller than the area: at its top") << QRect(10, 50, 100, 600) << QPoint(10, 0);
    QTest::newRow("exactly as large: at its corner") << QRect(5, 5, 640, 512) << QPoint(0, 0);
}

void TestDesktop::fittedFramePosition() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(ScreenFit::fittedFramePosition(frame, QRect(0, 0, 640, 512)), expected);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
