// The program on Windows' own platform plugin, seen through the Win32 API:
// the main window's client area at its place and size, in its fixed frame,
// and the quit path asking in French with the translation the executable
// carries.

#include "programfixture.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <windows.h>

using namespace vork;
using namespace vork::test;

namespace {

QString windowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    return QString::fromWCharArray(text);
}

} // namespace

class TestWineDesktop : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void mainWindowClientArea();
    void quitPathAsksInFrench();

  private:
    std::unique_ptr<Program> m_program;
};

void TestWineDesktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    // Windows has no Qt to take the translation from: it must be the one
    // inside the executable.
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/qtbase_fr.qm")));
    prepareApplication(*qobject_cast<QApplication *>(qApp));
}

void TestWineDesktop::cleanup() {
    m_program.reset();
    settle();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestWineDesktop::mainWindowClientArea() {
    m_program = std::make_unique<Program>();
    QWidget *main = m_program->start();
    QVERIFY(main);
    const auto window = reinterpret_cast<HWND>(main->winId());
    QVERIFY(IsWindowVisible(window));
    QCOMPARE(windowText(window), QString::fromUtf8("Tout ce que vous avez toujours voulu savoir sur le VORK !"));

    // 1185, 1515, 7830 x 7005 twips, 15 to a pixel at 96 dots per inch: the
    // client area, not the frame.
    QCOMPARE(int(GetDpiForWindow(window)), 96);
    RECT client{};
    QVERIFY(GetClientRect(window, &client));
    QCOMPARE(client.right - client.left, 7830 / 15);
    QCOMPARE(client.bottom - client.top, 7005 / 15);
    POINT origin{0, 0};
    QVERIFY(ClientToScreen(window, &origin));
    QCOMPARE(QPoint(origin.x, origin.y), QPoint(1185 / 15, 1515 / 15));

    // A title bar with a close box, no minimise or maximise button, a frame
    // that does not resize.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    QVERIFY(style & WS_CAPTION);
    QVERIFY(style & WS_SYSMENU);
    QVERIFY(!(style & WS_MINIMIZEBOX));
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(!(style & WS_THICKFRAME));
}

void TestWineDesktop::quitPathAsksInFrench() {
    m_program = std::make_unique<Program>();
    QWidget *main = m_program->start();
    QVERIFY(main);
    const auto mainWindow = reinterpret_cast<HWND>(main->winId());

    struct Seen {
        QString nativeTitle;
        QStringList buttons;
        bool mainEnabled = true;
    };
    QList<Seen> seen;
    QPointer<QMessageBox> answered;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == answered || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        answered = box;
        Seen now;
        now.nativeTitle = windowText(reinterpret_cast<HWND>(box->winId()));
        for (QAbstractButton *button : box->buttons())
            now.buttons << button->text();
        // Modal to the whole program, as Windows sees it.
        now.mainEnabled = IsWindowEnabled(mainWindow);
        seen << now;
        QAbstractButton *no = box->button(QMessageBox::No);
        if (!no)
            no = box->buttons().value(0);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, no->mapTo(box, no->rect().center()));
    });
    answerer.start(10);

    // The middle of the Quit button: 6000, 6240, 1695 x 615 twips.
    clickAt(main, 6000 + 1695 / 2, 6240 + 615 / 2);
    QTRY_COMPARE(seen.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    answerer.stop();

    QVERIFY(!seen[0].nativeTitle.isEmpty());
    QCOMPARE(seen[0].buttons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}));
    QVERIFY(!seen[0].mainEnabled);
    // Answered No: the program goes on.
    QCOMPARE(m_program->endCount(), 0);
    QCOMPARE(m_program->openWindows(), QStringList{QStringLiteral("Form1")});
    QVERIFY(IsWindowEnabled(mainWindow));
}

QTEST_MAIN(TestWineDesktop)
#include "tst_winedesktop.moc"
