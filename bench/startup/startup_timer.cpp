// Measures the time from starting a program to its first top-level window
// being mapped (shown) on the X server, for two programs in alternation.
//
// usage: startup_timer RUNS PROGRAM-A PROGRAM-B
//
// Each run spawns the program, waits for the MapNotify of a new child of the
// root window (the program's window: without a window manager it is mapped
// directly on the root), records the elapsed time, and ends the program.
// Prints every run, then the median and minimum of each program and the
// ratio of the medians B / A.
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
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

// Milliseconds from spawning the program to its first window mapped.
double TimeToWindow(xcb_connection_t* connection, const char* program) {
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
    waitpid(child, nullptr, 0);
    if (elapsed < 0) {
        std::fprintf(stderr, "lost the connection to the X server\n");
        std::exit(1);
    }
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM-A PROGRAM-B\n", argv[0]);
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

    const char* programs[2] = {argv[2], argv[3]};
    std::vector<double> times[2];
    // One warm-up run each: the first start reads the libraries and fonts
    // from disk.
    for (const char* program : programs) TimeToWindow(connection, program);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            const double ms = TimeToWindow(connection, programs[p]);
            times[p].push_back(ms);
            std::printf("run %d %s %.1f ms\n", run + 1, programs[p], ms);
        }
    }
    for (int p = 0; p < 2; ++p) {
        std::printf("%s: median %.1f ms, minimum %.1f ms over %d runs\n", programs[p], Median(times[p]),
                    *std::min_element(times[p].begin(), times[p].end()), runs);
    }
    std::printf("ratio of medians %s / %s: %.3f\n", programs[1], programs[0],
                Median(times[1]) / Median(times[0]));
    xcb_disconnect(connection);
    return 0;
}
