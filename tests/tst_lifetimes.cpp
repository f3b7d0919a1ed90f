// Windows come and go a thousand times and leave nothing behind: not a
// widget, not a window, not a timer, not a byte of heap.

#include "boxanswerer.h"
#include "programfixture.h"
#include "startup.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VORK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORK_ASAN 1
#endif
#endif

// The heap is measured with glibc's mallinfo2, which Windows lacks.
#if !defined(VORK_ASAN) && !defined(__GLIBC__)
#define VORK_NO_MALLINFO 1
#endif

using namespace vork;
using namespace vork::test;

namespace {

constexpr int kCycles = 1000;
// The toolkit's caches and tables fill during these, the first row's most.
constexpr int kWarmUpCycles = 100;
// The heap may grow this much over the thousand cycles: some 260 bytes a
// cycle, where the smallest window on screen holds some 750 kilobytes.
constexpr qint64 kHeapBound = 256 * 1024;

const QStringList kMenuButtons = {"Command1", "Command3", "Command5", "Command6"};

// How the cycle of a row ends what it started.
enum class Cycle {
    OwnButton,             // the window's own close button
    CloseBox,              // the window's close box
    MainCloseBox,          // the main window's close box, then the roster's "Quitter" builds it anew
    QuitAnsweredNo,        // the quit sequence, answered No at the question the cycle comes to
    QuitAnsweredNoRealBox, // the same on the real box
    QuitAnsweredYes        // the quit sequence to its end, then the program starts again
};

// What is alive in the program, as far as a test can count it.
struct Census {
    qsizetype widgets = 0;
    qsizetype topLevels = 0;
    qsizetype windows = 0; // the toolkit's own, one per shown window or box
    qsizetype objects = 0; // under the application, the services and every top-level widget
    qsizetype timers = 0;

    bool operator==(const Census &) const = default;
    QString toString() const {
        return QStringLiteral("%1 widgets (%2 top-level), %3 windows, %4 objects, %5 timers")
            .arg(widgets)
            .arg(topLevels)
            .arg(windows)
            .arg(objects)
            .arg(timers);
    }
};

Census census(WindowServices &services) {
    Census census;
    census.widgets = QApplication::allWidgets().size();
    census.topLevels = QApplication::topLevelWidgets().size();
    census.windows = QGuiApplication::allWindows().size();
    QList<QObject *> roots = {qApp, &services};
    for (QWidget *widget : QApplication::topLevelWidgets())
        roots << widget;
    for (QObject *root : roots) {
        const QList<QObject *> children = root->findChildren<QObject *>();
        census.objects += children.size();
        for (QObject *child : children)
            census.timers += qobject_cast<QTimer *>(child) != nullptr;
    }
    return census;
}

#if !defined(VORK_ASAN) && !defined(VORK_NO_MALLINFO)
// Bytes handed out by malloc and not yet freed, large blocks included.
qint64 heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
#endif

} // namespace

class TestLifetimes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cyclesLeaveNothingBehind_data();
    void cyclesLeaveNothingBehind();

  private:
    // The state a row's cycles start from and come back to.
    bool prepare(Cycle cycle);
    bool runCycle(Cycle cycle, WindowId window, const QString &opener, int index);
    QWidget *open(const QString &opener, WindowId window);
    qint64 heapOfOneWindow();

    std::unique_ptr<Program> m_program;
    QList<MessageAnswer> m_script;
};

void TestLifetimes::initTestCase() {
    prepareApplication(*qobject_cast<QApplication *>(qApp));
    // The style keeps the buttons it draws in Qt's pixmap cache, keyed by
    // palette, and each new window comes with palettes of its own: up to its
    // limit of 10 MB, the cache would grow with every window whatever the
    // program does.
    QPixmapCache::setCacheLimit(0);
}

void TestLifetimes::init() {
    m_program = std::make_unique<Program>();
    m_script.clear();
    m_program->services().setMessageBoxScript(
        [this](const MessageBoxRequest &) { return m_script.isEmpty() ? MessageAnswer::No : m_script.takeFirst(); });
    QVERIFY(m_program->start());
}

void TestLifetimes::cleanup() {
    m_program.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLifetimes::cyclesLeaveNothingBehind_data() {
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("opener"); // the main window's button that opens it

    const struct {
        const char *name;
        WindowId window;
    } windows[] = {{"roster", WindowId::Form2},
                   {"catalogue", WindowId::Form3},
                   {"presentation", WindowId::Form4},
                   {"figures", WindowId::Form5}};
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s, own button", windows[i].name) << Cycle::OwnButton << windows[i].window << kMenuButtons.at(i);
        QTest::addRow("%s, close box", windows[i].name) << Cycle::CloseBox << windows[i].window << kMenuButtons.at(i);
    }
    QTest::newRow("main window, close box") << Cycle::MainCloseBox << WindowId::Form1 << "Command1";
    QTest::newRow("quit sequence answered No") << Cycle::QuitAnsweredNo << WindowId::Form1 << "Command2";
    QTest::newRow("quit sequence answered No, real box")
        << Cycle::QuitAnsweredNoRealBox << WindowId::Form1 << "Command2";
    QTest::newRow("quit sequence answered Yes") << Cycle::QuitAnsweredYes << WindowId::Form1 << "Command2";
}

void TestLifetimes::cyclesLeaveNothingBehind() {
    QFETCH(Cycle, cycle);
    QFETCH(WindowId, window);
    QFETCH(QString, opener);

#if !defined(VORK_ASAN) && !defined(VORK_NO_MALLINFO)
    const qint64 windowBytes = heapOfOneWindow();
    QVERIFY2(windowBytes >= 0, "a window did not open from its menu button");
    QVERIFY2(kHeapBound * 10 < windowBytes * kCycles,
             qPrintable(QStringLiteral("one window holds only %1 bytes").arg(windowBytes)));
#endif

    QVERIFY(prepare(cycle));
    for (int i = 0; i < kWarmUpCycles; ++i)
        QVERIFY(runCycle(cycle, window, opener, i));

    const Census baseline = census(m_program->services());
#if !defined(VORK_ASAN) && !defined(VORK_NO_MALLINFO)
    const qint64 heapBefore = heapInUse();
#endif
    for (int i = 0; i < kCycles; ++i) {
        QVERIFY2(runCycle(cycle, window, opener, i),
                 qPrintable(QStringLiteral("cycle %1 did not go as a user would see it").arg(i)));
        const Census now = census(m_program->services());
        QVERIFY2(now == baseline, qPrintable(QStringLiteral("after cycle %1: %2, where it began with %3")
                                                 .arg(i)
                                                 .arg(now.toString(), baseline.toString())));
    }

#ifdef VORK_ASAN
    QSKIP("no widget, window, object or timer was left behind; the heap is not measured under "
          "AddressSanitizer, which keeps freed blocks aside");
#elif defined(VORK_NO_MALLINFO)
    QSKIP("no widget, window, object or timer was left behind; the heap is measured with glibc's "
          "mallinfo2, which this C library lacks");
#else
    const qint64 growth = heapInUse() - heapBefore;
    qInfo("heap: %lld bytes more after %d cycles; one window holds %lld bytes", growth, kCycles, windowBytes);
    QVERIFY2(growth < kHeapBound, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
#endif
}

bool TestLifetimes::prepare(Cycle cycle) {
    switch (cycle) {
    case Cycle::OwnButton:
    case Cycle::CloseBox:
        return true;
    case Cycle::MainCloseBox:
        return open(QStringLiteral("Command1"), WindowId::Form2);
    case Cycle::QuitAnsweredNoRealBox:
        m_program->services().setMessageBoxScript({});
        [[fallthrough]];
    case Cycle::QuitAnsweredNo:
    case Cycle::QuitAnsweredYes:
        // Every window open while the Quit button is pressed.
        for (int i = 0; i < 4; ++i) {
            if (!open(kMenuButtons.at(i), kAllWindows[i + 1]))
                return false;
        }
        return true;
    }
    return false;
}

bool TestLifetimes::runCycle(Cycle cycle, WindowId window, const QString &opener, int index) {
    const QStringList before = m_program->openWindows();
    switch (cycle) {
    case Cycle::OwnButton:
    case Cycle::CloseBox: {
        QWidget *opened = open(opener, window);
        if (!opened)
            return false;
        // Something selected or scrolled, as a reader leaves it.
        pressKey(opened, Qt::Key_End);
        if (cycle == Cycle::OwnButton)
            clickOn(opened, "Command1");
        else
            closeBox(opened);
        break;
    }
    case Cycle::MainCloseBox:
        closeBox(m_program->window(WindowId::Form1));
        if (m_program->window(WindowId::Form1))
            return false;
        clickOn(m_program->window(WindowId::Form2), "Command1"); // builds the main window anew
        if (!open(QStringLiteral("Command1"), WindowId::Form2))
            return false;
        break;
    case Cycle::QuitAnsweredNo:
        // Yes to the questions before the one this cycle stops at.
        m_script = QList<MessageAnswer>(index % 5, MessageAnswer::Yes) << MessageAnswer::No;
        clickOn(m_program->window(WindowId::Form1), qPrintable(opener));
        if (!m_script.isEmpty())
            return false;
        break;
    case Cycle::QuitAnsweredNoRealBox: {
        BoxAnswerer answerer({Answer::No});
        clickOn(m_program->window(WindowId::Form1), qPrintable(opener));
        if (!answerer.done() || answerer.seen().size() != 1)
            return false;
        break;
    }
    case Cycle::QuitAnsweredYes: {
        const int ends = m_program->endCount();
        m_script = QList<MessageAnswer>(5, MessageAnswer::Yes) << MessageAnswer::Ok;
        clickOn(m_program->window(WindowId::Form1), qPrintable(opener));
        if (!QTest::qWaitFor([&] { return m_program->endCount() == ends + 1; }, 1000))
            return false;
        // As start-up does, without waiting for the window the next click
        // is sent through.
        m_program->services().showWindow(WindowId::Form1);
        settle();
        if (!m_program->window(WindowId::Form1) || !prepare(cycle))
            return false;
        break;
    }
    }
    settle();
    return m_program->openWindows() == before;
}

QWidget *TestLifetimes::open(const QString &opener, WindowId window) {
    QWidget *main = m_program->window(WindowId::Form1);
    if (!main)
        return nullptr;
    clickOn(main, qPrintable(opener));
    // Shown and drawn by the time the click is over, as a rule: waiting
    // for it would sleep 10 ms a cycle for nothing.
    QWidget *opened = m_program->window(window);
    if (opened && opened->windowHandle() && opened->windowHandle()->isExposed())
        return opened;
    return m_program->waitForWindow(window);
}

#if !defined(VORK_ASAN) && !defined(VORK_NO_MALLINFO)
// What the smallest window of the program costs on the heap, shown; -1 when
// one did not open.
qint64 TestLifetimes::heapOfOneWindow() {
    qint64 smallest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 4; ++i) {
        const WindowId window = kAllWindows[i + 1];
        // Once first, so that what it loads for good is not counted.
        QWidget *opened = open(kMenuButtons.at(i), window);
        if (!opened)
            return -1;
        closeBox(opened);
        const qint64 before = heapInUse();
        opened = open(kMenuButtons.at(i), window);
        if (!opened)
            return -1;
        smallest = std::min(smallest, heapInUse() - before);
        closeBox(opened);
    }
    return smallest;
}
#endif

QTEST_MAIN(TestLifetimes)
#include "tst_lifetimes.moc"
