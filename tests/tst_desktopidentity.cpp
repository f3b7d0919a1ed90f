// What the program shows the desktop: its icon on every window, message
// boxes included, and the id under which its desktop entry is installed.

#include "programfixture.h"
#include "startup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace vork;
using namespace vork::test;

namespace {

// The icon is a white window with a cyan title bar, drawn for 16, 32 and 48
// pixels, with transparent corners.
void verifyProgramIcon(const QIcon &icon) {
    // A failed check returns only from this function, so a caller that goes on afterwards has to
    // ask currentTestFailed() first.
    QVERIFY(!icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    // Sorted by width so that the comparison does not depend on the order in which the icon lists
    // its sizes.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {32, 32}, {48, 48}}));
    for (const QSize size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        const int s = size.width();
        // The sample points scale with the size: at 16 pixels they are (4, 3) in the title bar and
        // (4, 10) in the window's body, at 48 they are (12, 9) and (12, 30). The last check takes
        // the top right corner.
        QCOMPARE(image.pixelColor(s / 4, s * 3 / 16), QColor(Qt::cyan));
        QCOMPARE(image.pixelColor(s / 4, s * 5 / 8), QColor(Qt::white));
        QCOMPARE(image.pixelColor(s - 1, 0).alpha(), 0);
    }
}

QString readFile(const QString &path) {
    QFile file(path);
    // A missing file and an empty one both give an empty string, and the checks on the text then
    // fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestDesktopIdentity : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void everyWindowShowsTheProgramIcon_data();
    void everyWindowShowsTheProgramIcon();
    void messageBoxesShowTheProgramIcon();
    void desktopFilesGoByTheProgramId();
};

void TestDesktopIdentity::initTestCase() {
    prepareApplication(*qobject_cast<QApplication *>(qApp));
}

// Each test keeps its Program in a local variable, so it is already destroyed when this runs, and
// a window still alive here has outlived it.
void TestDesktopIdentity::cleanup() {
    settle();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestDesktopIdentity::everyWindowShowsTheProgramIcon_data() {
    QTest::addColumn<QByteArray>("button"); // on the main window, none for itself
    QTest::addColumn<WindowId>("window");
    QTest::newRow("main window") << QByteArray() << WindowId::Form1;
    QTest::newRow("roster") << QByteArray("Command1") << WindowId::Form2;
    QTest::newRow("catalogue") << QByteArray("Command3") << WindowId::Form3;
    QTest::newRow("presentation") << QByteArray("Command5") << WindowId::Form4;
    QTest::newRow("figures") << QByteArray("Command6") << WindowId::Form5;
}

void TestDesktopIdentity::everyWindowShowsTheProgramIcon() {
    QFETCH(QByteArray, button);
    QFETCH(WindowId, window);
    Program program;
    QWidget *main = program.start();
    QVERIFY(main);
    if (!button.isEmpty())
        clickOn(main, button.constData());
    QWidget *shown = program.waitForWindow(window);
    QVERIFY(shown);
    verifyProgramIcon(shown->windowIcon());
    // Without this, a failure in the first check would not stop the test from going on to the
    // second.
    if (QTest::currentTestFailed())
        return;
    // What the window gives the window manager.
    verifyProgramIcon(shown->windowHandle()->icon());
}

void TestDesktopIdentity::messageBoxesShowTheProgramIcon() {
    Program program;
    QWidget *main = program.start();
    QVERIFY(main);
    QIcon seen;
    bool answered = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box's native window, which carries the icon, exists only once the box is being
        // shown, so earlier ticks just wait. The flag keeps a later tick from answering twice.
        if (answered || !box || !box->windowHandle())
            return;
        answered = true;
        // Copied before the click, since the box may be gone afterwards.
        seen = box->windowHandle()->icon();
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start(5);
    clickOn(main, "Label4"); // pssst...
    QTRY_VERIFY(answered);
    verifyProgramIcon(seen);
}

void TestDesktopIdentity::desktopFilesGoByTheProgramId() {
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(id.contains(u'.'));
    // The directory is a string literal joined at compile time, and the id supplies the file name,
    // so renaming either the id or the files alone fails here.
    const QString entry = readFile(QStringLiteral(VORK_PACKAGING_DIR "/%1.desktop").arg(id));
    QVERIFY2(!entry.isEmpty(), "no desktop entry named after the program's id");
    // The id contains dots, which are escaped so that they match only themselves. The multiline
    // option lets ^ and $ match at any line of the entry, and the whole line must fit.
    QVERIFY(entry.contains(QRegularExpression(QStringLiteral("^Icon=%1$").arg(QRegularExpression::escape(id)),
                                              QRegularExpression::MultilineOption)));
    const QString metainfo = readFile(QStringLiteral(VORK_PACKAGING_DIR "/%1.metainfo.xml").arg(id));
    QVERIFY(metainfo.contains(QStringLiteral("<id>%1</id>").arg(id)));
    // Ties the metainfo back to the desktop entry read above, by its full file name.
    QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
