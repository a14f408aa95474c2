// Measures, for several programs in alternation, the time from starting a
// program to its first top-level window being mapped (shown) on the X
// server, and the program's peak memory up to then.
//
// usage: startup_timer RUNS PROGRAM... MEASURED
//
// Each run spawns the program, waits for the MapNotify of a new child of the
// root window (the program's window: without a window manager it is mapped
// directly on the root), records the elapsed time, ends the program and
// takes its peak resident memory from the kernel's accounting (wait4). The
// programs take turns run by run, so that a drift of the machine's speed
// touches all alike. Prints every run, then each program's median and
// minimum time and median peak memory, and the last program against each
// of the others (the floors): the ratio of the median times, the median of
// the run-by-run time ratios (steadier on a busy machine, since the two
// runs of a pair follow each other), and the difference of the median peaks.
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds;
    double peakMiB;
};

// One start of the program: milliseconds to its first window mapped, and
// its peak memory until it was ended there.
Run StartToWindow(xcb_connection_t* connection, const char* program) {
    xcb_flush(connection);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection)) std::free(stale);

    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    double elapsed = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    if (elapsed < 0) {
        std::fprintf(stderr, "lost the connection to the X server\n");
        std::exit(1);
    }
    // ru_maxrss is in KiB on Linux.
    return {elapsed, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM... MEASURED\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const std::vector<const char*> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size()), peaks(programs.size());
    // One warm-up run each: the first start reads the libraries and fonts
    // from disk.
    for (const char* program : programs) StartToWindow(connection, program);
    for (int run = 0; run < runs; ++run) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const Run measured = StartToWindow(connection, programs[p]);
            times[p].push_back(measured.milliseconds);
            peaks[p].push_back(measured.peakMiB);
            std::printf("run %d %s %.1f ms %.1f MiB\n", run + 1, programs[p], measured.milliseconds, measured.peakMiB);
        }
    }
    for (size_t p = 0; p < programs.size(); ++p) {
        std::printf("%s: median %.1f ms, minimum %.1f ms, median peak memory %.2f MiB over %d runs\n", programs[p],
                    Median(times[p]), *std::min_element(times[p].begin(), times[p].end()), Median(peaks[p]), runs);
    }
    const size_t last = programs.size() - 1;
    for (size_t p = 0; p < last; ++p) {
        std::vector<double> pairRatios;
        for (int run = 0; run < runs; ++run) pairRatios.push_back(times[last][run] / times[p][run]);
        std::printf("%s against %s: time %.3fx (run by run %.3fx), peak memory %+.2f MiB\n", programs[last],
                    programs[p], Median(times[last]) / Median(times[p]), Median(pairRatios),
                    Median(peaks[last]) - Median(peaks[p]));
    }
    xcb_disconnect(connection);
    return 0;
}
