// The main window as a user meets it: its layout, its keyboard, its menu
// buttons, its jokes, and which control takes a click where.

#include "boxanswerer.h"
#include "faces.h"
#include "programtestcase.h"
#include "startup.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace vork;
using namespace vork::test;

namespace {

// Drives the main window with keys and mouse clicks and checks what follows: which box comes up,
// which window opens, where the focus lands. Most click tests first call recordBoxes, whose script
// answers in place of the message boxes and files each request in m_boxes. They then click and
// compare those requests, the open windows and at times the end count. The script has to be set
// before the click. One test leaves it out and lets a BoxAnswerer deal with the real box. Points
// are given in twips and turned into pixels before they become mouse events.
const QString kMissedText = QStringLiteral("Même pas foutu de presser sur un bouton de cette taille !");
const QString kMissedTitle = QStringLiteral("En plus on est lu par des myopathes.");
// Title of the first question of the quit sequence. Seeing it alone is enough to tell that a click
// reached the Quit button and not one of the strips around it.
const QString kFirstQuitTitle = QStringLiteral("Ca va pas non ?");

// One move of the mouse: a button pressed or released at a point, in twips.
struct Gesture {
    // A Move carries a button only to fill the field; labelClicks passes just the point to
    // mouseMove.
    enum Kind { Press, Release, Move } kind;
    Qt::MouseButton button;
    QPoint twips;
};

} // namespace

// Lets a gesture list travel through addColumn and QFETCH as a table column. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Gesture>)

class TestMainWindow : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void startUpShowsOnlyTheMainWindow();
    void tabWalksTheSixButtons();
    void spacePressesTheFocusedButton();
    void menuButtons_data();
    void menuButtons();
    void jokes_data();
    void jokes();
    void hitTesting_data();
    void hitTesting();
    void stripsAreInvisible();
    void labelClicks_data();
    void labelClicks();
    void missedButtonIsARealBox();
    void closeBox_data();
    void closeBox();

  private:
    // Answers every box from the script: No to a question, OK to the rest.
    void recordBoxes();

    // The boxes asked for since the last recordBoxes, oldest first. Only the script fills it, so a
    // real box leaves no trace here.
    QList<MessageBoxRequest> m_boxes;
};

// Empties the record, then installs a script that holds on to this object and appends to m_boxes.
// Answering No matters for the Quit button: the sequence stops at its first question, so one click
// gives one box, where a Yes would bring up the next question too.
void TestMainWindow::recordBoxes() {
    m_boxes.clear();
    m_program->services().setMessageBoxScript([this](const MessageBoxRequest &box) {
        m_boxes << box;
        return box.style == MessageStyle::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    });
}

void TestMainWindow::startUpShowsOnlyTheMainWindow() {
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    // topLevelWidgets lists hidden widgets as well, so a window built at start-up but not shown
    // would be caught here.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    // The keyboard tests below count on this starting point: Tab is pressed from Command1, and
    // Space presses Command1.
    QCOMPARE(m_main->focusWidget(), control(m_main, "Command1"));
}

void TestMainWindow::tabWalksTheSixButtons() {
    // The focus starts on Command1, so the first Tab lands on Command2 and the sixth wraps round
    // from Command6 to Command1. Labels have no place in the order: if one took the focus, each
    // later name would be off by one.
    const QStringList order = {"Command2", "Command3", "Command4", "Command5", "Command6", "Command1"};
    for (const QString &name : order) {
        pressKey(m_main, Qt::Key_Tab);
        QCOMPARE(m_main->focusWidget()->objectName(), name);
    }
    // And back again.
    pressKey(m_main, Qt::Key_Backtab);
    // Backtab from Command1 wraps the other way, to the last button in the order.
    QCOMPARE(m_main->focusWidget()->objectName(), QStringLiteral("Command6"));
}

void TestMainWindow::spacePressesTheFocusedButton() {
    // No click beforehand: Space goes to Command1, which has the focus from the start and opens
    // Form2.
    pressKey(m_main, Qt::Key_Space);
    QVERIFY(m_program->waitForWindow(WindowId::Form2));
    QVERIFY(m_main->isVisible());
}

void TestMainWindow::menuButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<WindowId>("target");
    QTest::newRow("roster") << "Command1" << WindowId::Form2;
    QTest::newRow("stories") << "Command3" << WindowId::Form3;
    QTest::newRow("presentation") << "Command5" << WindowId::Form4;
    QTest::newRow("figures") << "Command6" << WindowId::Form5;
}

void TestMainWindow::menuButtons() {
    QFETCH(QString, button);
    QFETCH(WindowId, target);

    clickOn(m_main, qPrintable(button));
    QWidget *opened = m_program->waitForWindow(target);
    QVERIFY(opened);
    QVERIFY(m_main->isVisible());
    // The list is compared in order, main window first. The extra parentheses keep the
    // preprocessor from splitting the macro's arguments at the comma inside the braces.
    QCOMPARE(m_program->openWindows(), (QStringList{QStringLiteral("Form1"), QLatin1String(windowName(target))}));

    // A second click brings the same window; nothing is built twice.
    clickOn(m_main, qPrintable(button));
    // The same pointer shows that the first window was kept. The count of two, main window and
    // target, also rules out a second copy that was built but stayed hidden.
    QCOMPARE(m_program->window(target), opened);
    QCOMPARE(QApplication::topLevelWidgets().size(), 2);
}

void TestMainWindow::jokes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("version box")
        << "Label1"
        << "Version du 08/03/1998 par Zandor pour VORIdododero. Pour tous renseignements ou pour me préciser des "
           "erreurs, mailer à: zandor@example.org"
        << "Version:";
    QTest::newRow("pssst box") << "Label4"
                               << "Non non rien..."
                               << "Pssst...";
    QTest::newRow("newsletter") << "Command4"
                                << "Pas encore disponible. Attendez la prochaine version..."
                                << "Patience...";
    // The four strips around the Quit button share one text and one title, so each gets a row of
    // its own to show that none of them is left without its joke.
    for (const char *strip : {"Label5", "Label6", "Label7", "Label8"})
        QTest::newRow(qPrintable(QStringLiteral("missed, %1").arg(QLatin1String(strip))))
            << strip << kMissedText << kMissedTitle;
}

void TestMainWindow::jokes() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, title);

    recordBoxes();
    QWidget *target = control(m_main, qPrintable(name));
    // Aim at a part of the control that no button covers.
    const QRect visible = target->geometry().intersected(m_main->rect());
    // The rectangle is first cut to the window, as a control may reach past its edge and its own
    // centre could then lie outside. For Label5 even the centre of the visible part will not do,
    // so the point is taken two pixels below the strip's top edge, at mid-width.
    const QPoint point =
        name == QLatin1String("Label5") ? QPoint(visible.center().x(), visible.top() + 2) : visible.center();
    // The event goes to the native window, not to the label, so that Qt picks the control under
    // the point as it does for a real mouse. Sent straight to the widget, the click would arrive
    // even with another control on top.
    QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    settle();

    // Exactly one box: none means that the click was lost, two that it was handled twice.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, text);
    QCOMPARE(m_boxes[0].title, title);
    QCOMPARE(m_boxes[0].style, MessageStyle::Ok);
    // The text equals the box's own by now, so this checks that the message goes out as one line,
    // with no break put in by hand.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // Nothing else happened.
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->endCount(), 0);
}

void TestMainWindow::hitTesting_data() {
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("expected"); // the title of the box shown, or none
    QTest::addColumn<WindowId>("opens");   // the window it opens; Form1 for none

    // Rows that open nothing can leave out the last argument. A row with an empty box title and
    // Form1 expects the click to have no effect at all.
    const auto row = [](const char *name, QPoint twips, const QString &box, WindowId opens = WindowId::Form1) {
        QTest::newRow(name) << twips << box << opens;
    };
    // The Quit button covers 6000..7695 x 6240..6855; its frame of strips
    // 5760..7815 x 6000..6975, overlapping the button by 15 twips.
    row("button, middle", {6847, 6547}, kFirstQuitTitle);
    // The next six points lie in the 15 twips where strips and button overlap. Expecting the quit
    // question there shows that the button is on top and loses no pixel of its edge to a strip.
    row("button, top 15 twips", {6847, 6240}, kFirstQuitTitle);
    row("button, bottom 15 twips", {6847, 6840}, kFirstQuitTitle);
    row("button, left 15 twips", {6000, 6547}, kFirstQuitTitle);
    row("button, right 15 twips", {7680, 6547}, kFirstQuitTitle);
    row("button, top left corner", {6000, 6240}, kFirstQuitTitle);
    row("button, bottom right corner", {7680, 6840}, kFirstQuitTitle);
    row("strip above, far edge", {6847, 6000}, kMissedTitle);
    // One pixel above the button's top edge: 6240 - 15 = 6225. With the row for 6240 above, this
    // pins the border between joke and question to the pixel.
    row("strip above, near the button", {6847, 6225}, kMissedTitle);
    row("strip below", {6847, 6900}, kMissedTitle);
    row("strip left, far edge", {5760, 6547}, kMissedTitle);
    // Right and bottom ends are exclusive: the frame ends at 7815, so its last pixel column starts
    // at 7800, and 7815 itself is already outside, as the last of these rows expects.
    row("strip right, far edge", {7800, 6547}, kMissedTitle);
    row("corner top left", {5760, 6000}, kMissedTitle);
    row("corner top right", {7800, 6000}, kMissedTitle);
    row("corner bottom left", {5760, 6960}, kMissedTitle);
    row("corner bottom right", {7800, 6960}, kMissedTitle);
    // 6240 - 250 = 5990, which is 10 twips above the frame's top edge at 6000 and so hits bare
    // grey.
    row("250 twips above", {6847, 5990}, QString());
    row("beyond the left strip", {5745, 6547}, QString());
    row("beyond the right strip", {7815, 6547}, QString());

    // The other controls, by the corners of their places: a control moved
    // or resized by a pixel loses one of them.
    row("pssst, top left", {0, 6840}, QStringLiteral("Pssst..."));
    row("pssst, lowest visible pixel", {480, 6990}, QStringLiteral("Pssst..."));
    row("pssst, beside it", {495, 6900}, QString());
    row("title, top left", {1080, 120}, QStringLiteral("Version:"));
    row("title, bottom right", {6960, 1440}, QStringLiteral("Version:"));
    row("title, above it", {3000, 105}, QString());
    row("title, below it", {3000, 1455}, QString());
    const struct {
        const char *name;
        int left, top;
        WindowId opens;
        QString box;
    } buttons[] = {
        {"Les héros du VORK", 240, 1920, WindowId::Form2, {}},
        {"Les textes du VORK", 240, 2760, WindowId::Form3, {}},
        {"Le BRAX", 240, 3600, WindowId::Form1, QStringLiteral("Patience...")},
        {"What is the VORK ?", 4560, 1920, WindowId::Form4, {}},
        {"Les chiffres", 4560, 2760, WindowId::Form5, {}},
    };
    // Every menu button is 3015 x 615 twips.
    for (const auto &button : buttons) {
        // For the first button, at 240, 1920, the corners tried are 240, 1920 and 3240, 2520, the
        // last pixel inside 3015 x 615. The misses are at x = 225, one pixel to the left, and y =
        // 2535, the first row below.
        QTest::addRow("%s, top left", button.name) << QPoint(button.left, button.top) << button.box << button.opens;
        QTest::addRow("%s, bottom right", button.name)
            << QPoint(button.left + 3000, button.top + 600) << button.box << button.opens;
        QTest::addRow("%s, left of it", button.name)
            << QPoint(button.left - 15, button.top + 300) << QString() << WindowId::Form1;
        QTest::addRow("%s, below it", button.name)
            << QPoint(button.left + 1500, button.top + 615) << QString() << WindowId::Form1;
    }
    row("empty grey", {3000, 5000}, QString());
}

void TestMainWindow::hitTesting() {
    QFETCH(QPoint, twips);
    QFETCH(QString, expected);
    QFETCH(WindowId, opens);

    recordBoxes();
    clickAt(m_main, twips.x(), twips.y());
    QStringList titles;
    for (const MessageBoxRequest &box : m_boxes)
        titles << box.title;
    // An empty expected title means no box at all, which is why the whole list is compared and not
    // just its first entry.
    QCOMPARE(titles, expected.isEmpty() ? QStringList() : QStringList{expected});
    QStringList windows{QStringLiteral("Form1")};
    // Form1 can stand for "opens nothing" because the main window is open in every row and already
    // in the list.
    if (opens != WindowId::Form1)
        windows << QLatin1String(windowName(opens));
    QCOMPARE(m_program->openWindows(), windows);
}

// The strips that catch a missed Quit are not to be seen: nothing but the
// window's grey where they lie outside the button.
void TestMainWindow::stripsAreInvisible() {
    const QImage shot = m_main->grab().toImage();
    const QRect button = control(m_main, "Command2")->geometry();
    for (const char *name : {"Label5", "Label6", "Label7", "Label8"}) {
        const QRect strip = control(m_main, name)->geometry();
        // QRect's bottom and right are the last pixels inside, hence the <= in both loops.
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                // Pixels under the button are skipped, since the strips reach beneath it and the
                // button's own drawing shows there.
                if (!button.contains(x, y))
                    QVERIFY2(shot.pixelColor(x, y) == QColor(128, 128, 128),
                             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(name)).arg(x).arg(y)));
            }
        }
    }
}

void TestMainWindow::labelClicks_data() {
    QTest::addColumn<QList<Gesture>>("gestures");
    QTest::addColumn<int>("boxes");

    // The visible part of "pssst...", a strip beside the Quit button, and
    // bare grey.
    const QPoint pssst(90, 6900);
    const QPoint strip(5800, 6547);
    const QPoint grey(3000, 5000);
    using G = Gesture;
    // Builds the press and release of one click at a single point. Rows join such lists with +,
    // which binds tighter than <<, so the joined list lands in the table as one value.
    const auto click = [](Qt::MouseButton button, QPoint at) {
        return QList<G>{{G::Press, button, at}, {G::Release, button, at}};
    };

    QTest::newRow("click") << click(Qt::LeftButton, pssst) << 1;
    QTest::newRow("click on a strip") << click(Qt::LeftButton, strip) << 1;
    QTest::newRow("two clicks") << click(Qt::LeftButton, pssst) + click(Qt::LeftButton, pssst) << 2;
    // The next rows split the pair between a label and the grey. Neither half alone may count as a
    // click, whichever comes first.
    QTest::newRow("press inside, release outside")
        << QList<G>{{G::Press, Qt::LeftButton, pssst}, {G::Release, Qt::LeftButton, grey}} << 0;
    QTest::newRow("press on a strip, release outside")
        << QList<G>{{G::Press, Qt::LeftButton, strip}, {G::Release, Qt::LeftButton, grey}} << 0;
    QTest::newRow("press outside, release inside")
        << QList<G>{{G::Press, Qt::LeftButton, grey}, {G::Release, Qt::LeftButton, pssst}} << 0;
    // Leaving the label with the button held does not cancel the click; only the place of the
    // release decides.
    QTest::newRow("out and back in before the release") << QList<G>{{G::Press, Qt::LeftButton, pssst},
                                                                    {G::Move, Qt::LeftButton, grey},
                                                                    {G::Move, Qt::LeftButton, pssst},
                                                                    {G::Release, Qt::LeftButton, pssst}}
                                                        << 1;
    QTest::newRow("right-button click") << click(Qt::RightButton, pssst) << 0;
    QTest::newRow("right-button click on a strip") << click(Qt::RightButton, strip) << 0;
    QTest::newRow("middle-button click") << click(Qt::MiddleButton, pssst) << 0;
    // The abandoned press must leave nothing behind: the full click after it gives one box, not
    // none and not two.
    QTest::newRow("released outside, then a click")
        << QList<G>{{G::Press, Qt::LeftButton, pssst}, {G::Release, Qt::LeftButton, grey}} +
               click(Qt::LeftButton, pssst)
        << 1;
}

// A label answers a click as a button does: a press and a release of the
// left button, both on it.
void TestMainWindow::labelClicks() {
    QFETCH(QList<Gesture>, gestures);
    QFETCH(int, boxes);

    recordBoxes();
    // Sending every gesture to the native window leaves it to Qt to decide which control gets a
    // release that falls outside the label pressed before.
    QWindow *window = m_main->windowHandle();
    for (const Gesture &gesture : gestures) {
        const QPoint at = toPixels(gesture.twips.x(), gesture.twips.y());
        switch (gesture.kind) {
        case Gesture::Press:
            QTest::mousePress(window, gesture.button, Qt::NoModifier, at);
            break;
        case Gesture::Release:
            QTest::mouseRelease(window, gesture.button, Qt::NoModifier, at);
            break;
        case Gesture::Move:
            QTest::mouseMove(window, at);
            break;
        }
        settle();
    }
    QCOMPARE(m_boxes.size(), boxes);
    // With zero boxes expected the loop has nothing to check. Otherwise it makes sure that the
    // count was not reached with some other box, such as a quit question.
    for (const MessageBoxRequest &box : m_boxes)
        QVERIFY(box.title == QLatin1String("Pssst...") || box.title == kMissedTitle);
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
}

void TestMainWindow::missedButtonIsARealBox() {
    // Set up before the click, so that it is there when the box appears. Escape has to close a box
    // whose only button is OK.
    BoxAnswerer answerer({Answer::Escape});
    // 6100 lies in the strip above the button, between the frame's top at 6000 and the button's at
    // 6240.
    clickAt(m_main, 6847, 6100);
    QTRY_VERIFY(answerer.done());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, kMissedTitle);
    QCOMPARE(answerer.seen()[0].text, kMissedText);
    QCOMPARE(answerer.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!answerer.seen()[0].hasIcon);
    // After the box, the window is as before: the same focus, no quit.
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->endCount(), 0);
}

void TestMainWindow::closeBox_data() {
    QTest::addColumn<QStringList>("others");
    QTest::newRow("alone") << QStringList();
    QTest::newRow("with the catalogue and a page") << QStringList{"Command3", "Command6"};
}

void TestMainWindow::closeBox() {
    QFETCH(QStringList, others);
    recordBoxes();
    for (const QString &button : others)
        clickOn(m_main, qPrintable(button));

    // Spelled out in full because this class has a test slot named closeBox, which would hide the
    // helper of the same name.
    vork::test::closeBox(m_main);
    QVERIFY(!m_program->window(WindowId::Form1));
    // The close box goes round the Quit button's questions: no box may come up.
    QVERIFY(m_boxes.isEmpty());
    // Lets the event loop run for a moment, so that a program ending too early shows up in the
    // counts below.
    QTest::qWait(20);
    // The other windows stay, and the program ends with the last of them.
    QCOMPARE(m_program->openWindows().size(), others.size());
    for (WindowId id : kAllWindows) {
        if (!m_program->window(id))
            continue;
        // Checked before each close: while one window is left, the program must not have ended. In
        // the row with no others, the loop finds nothing to close and the end is due at once.
        QCOMPARE(m_program->endCount(), 0);
        vork::test::closeBox(m_program->window(id));
    }
    QTRY_COMPARE(m_program->endCount(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
