// The native half of the web bench: the worst-case press (target 0.5,
// tolerance 1e-13) of the web front end (app/web/press.cpp) on the
// in-memory files of platform/web/, compiled for this machine: the same
// work the WebAssembly core does for the page, timed inside this process.
// Prints the median processor time (user and system) of ROUNDS presses
// after one untimed one: on a shared machine the processor time of a press
// moves less with the load than its wall time.
// Usage: worst_case_press_bench [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/fp_environment.h"
#include "press.h"

namespace {

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    rs::SetProgramFloatingPointEnvironment();
    rs::web::PressResult result;
    rs::web::Press("0.5", "1e-13", ".", result);
    if (!result.ok || result.indices.size() != 83970) {
        std::fprintf(stderr, "the worst case did not run: %s\n", result.failureText.c_str());
        return 1;
    }
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const double start = ProcessorMilliseconds();
        rs::web::Press("0.5", "1e-13", ".", result);
        times.push_back(ProcessorMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("worst-case press in memory (median processor time) %.3f ms\n", times[times.size() / 2]);
    return 0;
}
