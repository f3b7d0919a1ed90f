// How fast the program answers, in-process on a real X display: the time to
// open each of the four windows from its menu button (built, its load handler
// run, mapped and drawn), and to select each entry of both lists with a click
// (the details set and drawn). Clicks go through the window, as in the tests;
// each time ends once the X server has taken the drawing. The target is one
// frame, 16 ms, for the median of every one; the program exits 1 otherwise.

#include "form.h"
#include "rosterdata.h"
#include "startup.h"
#include "storydata.h"
#include "windowservices.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace vork;

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kSamples = 20;

using Clock = std::chrono::steady_clock;

struct Opening {
    const char *name;
    const char *button; // in the main window
    WindowId id;
};

const Opening kOpenings[] = {
    {"roster", "Command1", WindowId::Form2},
    {"catalogue", "Command3", WindowId::Form3},
    {"presentation", "Command5", WindowId::Form4},
    {"figures", "Command6", WindowId::Form5},
};

struct ListWindow {
    const char *name;
    WindowId id;
    int entries;
    const char *details; // the box drawn last after a selection
};

const ListWindow kLists[] = {
    {"roster", WindowId::Form2, kRosterSize, "Text1"},
    {"catalogue", WindowId::Form3, kStoryCount, "Text5"},
};

WindowServices *g_services = nullptr;

// What was measured, by kind, for the verdict at the end.
struct Figures {
    std::vector<std::pair<std::string, double>> medians;
    double worstMax = 0;
};
std::map<std::string, Figures> g_figures;

QWidget *openWindow(WindowId id) {
    return g_services->window(id);
}

// Once the X server answers this, it has handled every request before it:
// the window's map and the image of its drawing.
void roundTrip() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Runs events until done() holds, waking at least every 20 ms; false after 2 s.
template <class Done> bool runEventsUntil(Done done) {
    QTimer wake;
    wake.start(20);
    const QDeadlineTimer deadline(2000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    roundTrip();
}

// Notes when a widget is painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

  private:
    QWidget *m_widget;
};

double milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void report(benchmark::State &state, const std::string &kind, const std::string &name, std::vector<double> samples) {
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["max_ms"] = samples.back();
    Figures &figures = g_figures[kind];
    figures.medians.emplace_back(name, median);
    figures.worstMax = std::max(figures.worstMax, samples.back());
}

// One opening: a click on the menu button until the new window is drawn.
double timeOpening(const Opening &opening) {
    QWidget *main = openWindow(WindowId::Form1);
    QWidget *button = main->findChild<QWidget *>(QLatin1String(opening.button));
    const QPoint at = button->mapTo(main, button->rect().center());

    const Clock::time_point started = Clock::now();
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QWidget *window = openWindow(opening.id);
    if (!window || !runEventsUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }))
        return -1;
    roundTrip();
    const double elapsed = milliseconds(Clock::now() - started);

    g_services->unloadWindow(opening.id);
    settle();
    return elapsed;
}

void openBenchmark(benchmark::State &state, const Opening &opening) {
    std::vector<double> samples;
    for (auto _ : state) {
        const double elapsed = timeOpening(opening);
        if (elapsed < 0) {
            state.SkipWithError("the window did not open");
            break;
        }
        state.SetIterationTime(elapsed / 1000);
        samples.push_back(elapsed);
    }
    report(state, "open", opening.name, samples);
}

void selectBenchmark(benchmark::State &state, const ListWindow &list, int entry) {
    g_services->showWindow(list.id);
    QWidget *window = openWindow(list.id);
    if (!window || !runEventsUntil([&] { return window->windowHandle()->isExposed(); })) {
        state.SkipWithError("the window did not open");
        return;
    }
    auto *view = window->findChild<QListWidget *>(QStringLiteral("List1"));
    auto *details = window->findChild<QPlainTextEdit *>(QLatin1String(list.details));

    std::vector<double> samples;
    for (auto _ : state) {
        view->clearSelection();
        view->scrollToItem(view->item(entry));
        settle();
        const QRect place = view->visualItemRect(view->item(entry));
        const QPoint at = view->viewport()->mapTo(window, place.center());
        PaintWatch watch(details->viewport());

        const Clock::time_point started = Clock::now();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        const bool drawn = runEventsUntil([&] { return watch.painted; });
        roundTrip();
        const double elapsed = milliseconds(Clock::now() - started);

        if (!drawn || view->currentRow() != entry || !view->item(entry)->isSelected()) {
            state.SkipWithError("the click did not select the entry");
            break;
        }
        state.SetIterationTime(elapsed / 1000);
        samples.push_back(elapsed);
    }
    report(state, std::string("select in the ") + list.name, std::to_string(entry), samples);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    prepareApplication(app);
    WindowServices services;
    g_services = &services;
    registerWindows(services);
    services.showWindow(WindowId::Form1);
    if (!runEventsUntil([] {
            QWidget *main = openWindow(WindowId::Form1);
            return main && main->windowHandle()->isExposed();
        })) {
        std::fprintf(stderr, "responsiveness: the main window did not show\n");
        return 2;
    }
    settle();

    // The first opening of each window pays for what the process loads once
    // (fonts at a new size, the glyphs of its texts): shown apart.
    std::printf("First opening of each window in the process:");
    for (const Opening &opening : kOpenings)
        std::printf(" %s %.1f ms;", opening.name, timeOpening(opening));
    std::printf("\n");

    for (const Opening &opening : kOpenings) {
        benchmark::RegisterBenchmark((std::string("open/") + opening.name).c_str(), openBenchmark, opening)
            ->UseManualTime()
            ->Iterations(kSamples)
            ->Unit(benchmark::kMillisecond);
    }
    for (const ListWindow &list : kLists) {
        for (int entry = 0; entry < list.entries; ++entry) {
            benchmark::RegisterBenchmark((std::string("select/") + list.name + "/" + std::to_string(entry)).c_str(),
                                         selectBenchmark, list, entry)
                ->UseManualTime()
                ->Iterations(kSamples)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool met = true;
    std::printf("Responsiveness, medians of %d clicks each (target: every one under %.0f ms)\n", kSamples, kFrameMs);
    for (const auto &[kind, figures] : g_figures) {
        const auto worst = std::max_element(figures.medians.begin(), figures.medians.end(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
        const bool ok = worst->second < kFrameMs;
        met = met && ok;
        std::printf("  %-24s worst median %5.1f ms (%s %s), worst single %5.1f ms: %s\n", kind.c_str(), worst->second,
                    kind == "open" ? "window" : "entry", worst->first.c_str(), figures.worstMax, ok ? "met" : "MISSED");
    }
    services.unloadWindow(WindowId::Form1);
    return met ? 0 : 1;
}
