// Times a program's start-up as its user sees it: from exec to the map of
// its main window on the X display, the window found by its title; and reads
// the program's peak resident memory at that moment, the program stopped so
// that it does not grow meanwhile. Two programs run in turn, so that a drift
// of the machine weighs on both alike; the medians and their ratios come out.
//
// usage: startuptimer RUNS TITLE PROGRAM BASELINE
// Prints the figures, and exits 1 when a ratio misses its target of 1.10.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr double kTarget = 1.10;
constexpr int kTimeoutMs = 20000;

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long peakKiB;
};

class Display {
  public:
    Display() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "startuptimer: no X display (is DISPLAY set?)\n");
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Every window mapped on the screen, without a window manager: the
        // programs' top-level windows are the root's children.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }

    // Waits for the map of a window with that title; the time of the event's
    // arrival, or nothing after the timeout.
    std::optional<Clock::time_point> waitForMap(const std::string &title, Clock::time_point deadline) {
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const Clock::time_point arrived = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                std::free(event);
                if (mapped && titleOf(window) == title)
                    return arrived;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd fd = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(left.count()));
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
        }
    }

    // Events of the runs before, such as the windows of killed programs.
    void drain() {
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

  private:
    xcb_atom_t atom(const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
        std::string value;
        if (reply) {
            value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return value;
    }

    std::string titleOf(xcb_window_t window) {
        const std::string name = property(window, m_netWmName, m_utf8);
        return name.empty() ? property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
    }

    // Once the server answers, every event it sent before is here.
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
};

// VmHWM: the most memory the process has held resident, in KiB.
long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::optional<Sample> runOnce(Display &display, const char *program, const std::string &title) {
    display.drain();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *const argv[] = {const_cast<char *>(program), nullptr};

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "startuptimer: cannot run %s: %s\n", program, std::strerror(error));
        return std::nullopt;
    }
    const std::optional<Clock::time_point> mapped =
        display.waitForMap(title, started + std::chrono::milliseconds(kTimeoutMs));
    kill(pid, SIGSTOP);
    const long peak = peakResidentKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "startuptimer: %s mapped no window titled \"%s\"\n", program, title.c_str());
        return std::nullopt;
    }
    return Sample{std::chrono::duration<double, std::milli>(*mapped - started).count(), peak};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS TITLE PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string title = argv[2];
    const char *programs[2] = {argv[3], argv[4]};

    Display display;
    // Once each unmeasured, so that both find the same files in the cache.
    for (const char *program : programs) {
        if (!runOnce(display, program, title))
            return 2;
    }
    std::vector<double> times[2], peaks[2];
    for (int run = 0; run < runs; ++run) {
        // ABAB... on even runs, BA on odd ones: neither always goes first.
        for (int k = 0; k < 2; ++k) {
            const int which = (run % 2) ? 1 - k : k;
            const std::optional<Sample> sample = runOnce(display, programs[which], title);
            if (!sample)
                return 2;
            times[which].push_back(sample->milliseconds);
            peaks[which].push_back(double(sample->peakKiB));
        }
    }

    const double time[2] = {median(times[0]), median(times[1])};
    const double peak[2] = {median(peaks[0]), median(peaks[1])};
    const double timeRatio = time[0] / time[1];
    const double peakRatio = peak[0] / peak[1];
    const auto verdict = [](double ratio) { return ratio <= kTarget ? "met" : "MISSED"; };
    std::printf("Start-up, from exec to the main window mapped; medians of %d alternating runs each\n", runs);
    std::printf("  %-40s %12s %16s\n", "", "time (ms)", "peak RSS (KiB)");
    for (int i = 0; i < 2; ++i)
        std::printf("  %-40s %12.1f %16.0f\n", programs[i], time[i], peak[i]);
    std::printf("  %-40s %12.3f %16.3f\n", "ratio", timeRatio, peakRatio);
    std::printf("  target: each ratio at most %.2f; start-up %s, memory %s\n", kTarget, verdict(timeRatio),
                verdict(peakRatio));
    return timeRatio <= kTarget && peakRatio <= kTarget ? 0 : 1;
}
