// The main window as a user meets it: its layout, its keyboard, its menu
// buttons, its jokes, and which control takes a click where.

#include "boxanswerer.h"
#include "faces.h"
#include "programtestcase.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vork;
using namespace vork::test;

namespace {

const QString kMissedText = QStringLiteral("Même pas foutu de presser sur un bouton de cette taille !");
const QString kMissedTitle = QStringLiteral("En plus on est lu par des myopathes.");
const QString kFirstQuitTitle = QStringLiteral("Ca va pas non ?");

} // namespace

class TestMainWindow : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void window();
    void controls_data();
    void controls();
    void startUpShowsOnlyTheMainWindow();
    void tabWalksTheSixButtons();
    void spacePressesTheFocusedButton();
    void menuButtons_data();
    void menuButtons();
    void jokes_data();
    void jokes();
    void hitTesting_data();
    void hitTesting();
    void missedButtonIsARealBox();
    void closeBox_data();
    void closeBox();

  private:
    // Answers every box from the script: No to a question, OK to the rest.
    void recordBoxes();

    QList<MessageBoxRequest> m_boxes;
};

void TestMainWindow::recordBoxes() {
    m_boxes.clear();
    m_program->services().setMessageBoxScript([this](const MessageBoxRequest &box) {
        m_boxes << box;
        return box.style == MessageStyle::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    });
}

void TestMainWindow::window() {
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tout ce que vous avez toujours voulu savoir sur le VORK !"));
    // 1185, 1515, 7830 x 7005 twips: the client area, not the frame.
    QCOMPARE(m_main->geometry(), QRect(79, 101, 522, 467));
    QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
    const Qt::WindowFlags flags = m_main->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_main->palette().color(QPalette::Window), QColor(128, 128, 128));
}

void TestMainWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("family"); // empty: the toolkit's default font
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    const QString comic = QStringLiteral("Comic Sans MS");
    QTest::newRow("Label1") << "Label1"
                            << "About VORK" << QRect(1080, 120, 5895, 1335) << comic << 48.0 << true;
    QTest::newRow("Command1") << "Command1"
                              << "Les héros du VORK" << QRect(240, 1920, 3015, 615) << comic << 8.25 << true;
    QTest::newRow("Command2") << "Command2"
                              << "Quitter" << QRect(6000, 6240, 1695, 615) << comic << 8.25 << true;
    QTest::newRow("Command3") << "Command3"
                              << "Les textes du VORK" << QRect(240, 2760, 3015, 615) << comic << 8.25 << true;
    QTest::newRow("Command4") << "Command4"
                              << "Le BRAX" << QRect(240, 3600, 3015, 615) << comic << 8.25 << true;
    QTest::newRow("Command5") << "Command5"
                              << "What is the VORK ?" << QRect(4560, 1920, 3015, 615) << comic << 8.25 << true;
    QTest::newRow("Command6") << "Command6"
                              << "Les chiffres dont nous sommes fiers." << QRect(4560, 2760, 3015, 615) << comic << 8.25
                              << true;
    QTest::newRow("Label4") << "Label4"
                            << "pssst..." << QRect(0, 6840, 495, 255) << "Small Fonts" << 6.0 << false;
    QTest::newRow("Label5") << "Label5"
                            << "" << QRect(6000, 6000, 1695, 255) << "" << 0.0 << false;
    QTest::newRow("Label6") << "Label6"
                            << "" << QRect(6000, 6840, 1695, 135) << "" << 0.0 << false;
    QTest::newRow("Label7") << "Label7"
                            << "" << QRect(5760, 6000, 255, 975) << "" << 0.0 << false;
    QTest::newRow("Label8") << "Label8"
                            << "" << QRect(7680, 6000, 135, 975) << "" << 0.0 << false;
}

void TestMainWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    QWidget *widget = control(m_main, qPrintable(name));
    QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QVERIFY(widget->isVisible());
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault() && !button->autoDefault());
    } else {
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->palette().color(label->backgroundRole()), QColor(128, 128, 128));
    }
    const QFont font = widget->font();
    if (family.isEmpty()) {
        QCOMPARE(font.families(), fontForFace(FontFace::Default).families());
        QCOMPARE(font.pointSizeF(), fontForFace(FontFace::Default).pointSizeF());
    } else {
        QCOMPARE(font.families().value(0), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
}

void TestMainWindow::startUpShowsOnlyTheMainWindow() {
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QCOMPARE(m_main->focusWidget(), control(m_main, "Command1"));
}

void TestMainWindow::tabWalksTheSixButtons() {
    const QStringList order = {"Command2", "Command3", "Command4", "Command5", "Command6", "Command1"};
    for (const QString &name : order) {
        pressKey(m_main, Qt::Key_Tab);
        QCOMPARE(m_main->focusWidget()->objectName(), name);
    }
    // And back again.
    pressKey(m_main, Qt::Key_Backtab);
    QCOMPARE(m_main->focusWidget()->objectName(), QStringLiteral("Command6"));
}

void TestMainWindow::spacePressesTheFocusedButton() {
    pressKey(m_main, Qt::Key_Space);
    QVERIFY(m_program->waitForWindow("Form2"));
    QVERIFY(m_main->isVisible());
}

void TestMainWindow::menuButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::newRow("roster") << "Command1"
                            << "Form2";
    QTest::newRow("stories") << "Command3"
                             << "Form3";
    QTest::newRow("presentation") << "Command5"
                                  << "Form4";
    QTest::newRow("figures") << "Command6"
                             << "Form5";
}

void TestMainWindow::menuButtons() {
    QFETCH(QString, button);
    QFETCH(QString, target);

    clickOn(m_main, qPrintable(button));
    QWidget *opened = m_program->waitForWindow(qPrintable(target));
    QVERIFY(opened);
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_program->openWindows(), (QStringList{QStringLiteral("Form1"), target}));

    // A second click brings the same window; nothing is built twice.
    clickOn(m_main, qPrintable(button));
    QCOMPARE(m_program->window(qPrintable(target)), opened);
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
    const QPoint point =
        name == QLatin1String("Label5") ? QPoint(visible.center().x(), visible.top() + 2) : visible.center();
    QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    settle();

    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, text);
    QCOMPARE(m_boxes[0].title, title);
    QCOMPARE(m_boxes[0].style, MessageStyle::Ok);
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // Nothing else happened.
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_program->endCount(), 0);
}

void TestMainWindow::hitTesting_data() {
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("expected"); // the title of the box shown, or none

    // The Quit button covers 6000..7695 x 6240..6855; its frame of strips
    // 5760..7815 x 6000..6975, overlapping the button by 15 twips.
    QTest::newRow("button, middle") << QPoint(6847, 6547) << kFirstQuitTitle;
    QTest::newRow("button, top 15 twips") << QPoint(6847, 6240) << kFirstQuitTitle;
    QTest::newRow("button, bottom 15 twips") << QPoint(6847, 6840) << kFirstQuitTitle;
    QTest::newRow("button, left 15 twips") << QPoint(6000, 6547) << kFirstQuitTitle;
    QTest::newRow("button, right 15 twips") << QPoint(7680, 6547) << kFirstQuitTitle;
    QTest::newRow("button, top left corner") << QPoint(6000, 6240) << kFirstQuitTitle;
    QTest::newRow("button, bottom right corner") << QPoint(7680, 6840) << kFirstQuitTitle;
    QTest::newRow("strip above, far edge") << QPoint(6847, 6000) << kMissedTitle;
    QTest::newRow("strip above, near the button") << QPoint(6847, 6225) << kMissedTitle;
    QTest::newRow("strip below") << QPoint(6847, 6900) << kMissedTitle;
    QTest::newRow("strip left, far edge") << QPoint(5760, 6547) << kMissedTitle;
    QTest::newRow("strip right, far edge") << QPoint(7800, 6547) << kMissedTitle;
    QTest::newRow("corner top left") << QPoint(5760, 6000) << kMissedTitle;
    QTest::newRow("corner top right") << QPoint(7800, 6000) << kMissedTitle;
    QTest::newRow("corner bottom left") << QPoint(5760, 6960) << kMissedTitle;
    QTest::newRow("corner bottom right") << QPoint(7800, 6960) << kMissedTitle;
    QTest::newRow("250 twips above") << QPoint(6847, 5990) << QString();
    QTest::newRow("beyond the left strip") << QPoint(5745, 6547) << QString();
    QTest::newRow("beyond the right strip") << QPoint(7815, 6547) << QString();
    QTest::newRow("pssst, visible part") << QPoint(90, 6900) << QStringLiteral("Pssst...");
    QTest::newRow("title") << QPoint(3000, 600) << QStringLiteral("Version:");
    QTest::newRow("empty grey") << QPoint(3000, 5000) << QString();
}

void TestMainWindow::hitTesting() {
    QFETCH(QPoint, twips);
    QFETCH(QString, expected);

    recordBoxes();
    clickAt(m_main, twips.x(), twips.y());
    QStringList titles;
    for (const MessageBoxRequest &box : m_boxes)
        titles << box.title;
    QCOMPARE(titles, expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
}

void TestMainWindow::missedButtonIsARealBox() {
    BoxAnswerer answerer({Answer::Escape});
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

    vork::test::closeBox(m_main);
    QVERIFY(!m_program->window("Form1"));
    QVERIFY(m_boxes.isEmpty());
    QTest::qWait(20);
    // The other windows stay, and the program ends with the last of them.
    QCOMPARE(m_program->openWindows().size(), others.size());
    for (const QString &name : m_program->openWindows()) {
        QCOMPARE(m_program->endCount(), 0);
        vork::test::closeBox(m_program->window(qPrintable(name)));
    }
    QTRY_COMPARE(m_program->endCount(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
