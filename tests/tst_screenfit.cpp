// Every window's frame lies on a 1280x1024 screen, at 100 % and at 200 %
// (QT_SCALE_FACTOR=2, which CTest sets for the second run). A window keeps
// its designed place wherever its frame fits there; where it does not, it
// moves as little as it must, and never shrinks.

#include "programtestcase.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace vork;
using namespace vork::test;

class TestScreenFit : public ProgramTestCase {
    Q_OBJECT

  private slots:
    void theScreenIsTheTestOne();
    void framesLieOnTheScreen_data();
    void framesLieOnTheScreen();
};

void TestScreenFit::theScreenIsTheTestOne() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") > 0 ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
    QCOMPARE(screen->geometry(), QRect(0, 0, int(1280 / scale), int(1024 / scale)));
    QCOMPARE(screen->devicePixelRatio(), scale);
}

void TestScreenFit::framesLieOnTheScreen_data() {
    QTest::addColumn<QString>("button"); // on the main window; empty: the main window itself
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QRect>("designed"); // the client area, in twips
    QTest::newRow("main window") << "" << WindowId::Form1 << QRect(1185, 1515, 7830, 7005);
    QTest::newRow("roster") << "Command1" << WindowId::Form2 << QRect(1875, 2280, 6645, 5925);
    QTest::newRow("catalogue") << "Command3" << WindowId::Form3 << QRect(1140, 1515, 7875, 6945);
    QTest::newRow("presentation") << "Command5" << WindowId::Form4 << QRect(1755, 1785, 6645, 5925);
    QTest::newRow("figures") << "Command6" << WindowId::Form5 << QRect(1845, 1995, 6645, 5925);
}

void TestScreenFit::framesLieOnTheScreen() {
    QFETCH(QString, button);
    QFETCH(WindowId, window);
    QFETCH(QRect, designed);
    if (!button.isEmpty())
        clickOn(m_main, qPrintable(button));
    QWidget *opened = m_program->waitForWindow(window);
    QVERIFY(opened);

    const QRect place = toPixels(TwipsRect{designed.x(), designed.y(), designed.width(), designed.height()});
    const QMargins frame = opened->windowHandle()->frameMargins();
    QVERIFY(!frame.isNull());
    const QRect area = opened->screen()->availableGeometry();
    const QRect designedFrame = place.marginsAdded(frame);

    QCOMPARE(opened->size(), place.size());
    QVERIFY2(area.contains(opened->frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4 off the area %5x%6")
                                                                    .arg(opened->frameGeometry().x())
                                                                    .arg(opened->frameGeometry().y())
                                                                    .arg(opened->frameGeometry().width())
                                                                    .arg(opened->frameGeometry().height())
                                                                    .arg(area.width())
                                                                    .arg(area.height())));
    // Along an axis where the designed frame fits, the designed place stands;
    // along one where it does not, the frame meets the area's far edge.
    if (designedFrame.left() >= area.left() && designedFrame.right() <= area.right())
        QCOMPARE(opened->geometry().x(), place.x());
    else
        QCOMPARE(opened->frameGeometry().right(), area.right());
    if (designedFrame.top() >= area.top() && designedFrame.bottom() <= area.bottom())
        QCOMPARE(opened->geometry().y(), place.y());
    else
        QCOMPARE(opened->frameGeometry().bottom(), area.bottom());
    qInfo("%s: client %d,%d %dx%d, frame bottom %d of %d", windowName(window), opened->geometry().x(),
          opened->geometry().y(), opened->width(), opened->height(), opened->frameGeometry().bottom(), area.bottom());
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
