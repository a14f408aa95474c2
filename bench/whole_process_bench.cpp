// Times `rearrange` as a whole process against its floor, the plain C program
// worst_case_floor that builds the same term table and writes the same number
// of bytes to the same two files in 128-byte write calls, for two cases: the
// worst case (0.5, 1e-13) and the largest document (0.6299397396, 8.97e-15).
//
// Each case's byte counts are taken from a first run of the program. Then
// every round runs, for each case, the program and its floor one after the
// other in the same scratch directory (the order swapped every round), and
// takes the ratio program / floor of the processor time (user + system, as
// the system accounts the finished child) and of the wall time, pair by pair,
// so that a drift of the machine's speed does not move it. Prints, per case
// and figure, the median of the ratios with their quartiles and extremes,
// and the median times.
//
// usage: whole_process_bench REARRANGE FLOOR [ROUNDS] [CPU]
//   ROUNDS  pairs per case (default 41); CPU  a processor to run on (default: any)
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    const char* target;
    const char* tolerance;
};

const Case kCases[] = {
    {"worst case (0.5, 1e-13)", "0.5", "1e-13"},
    {"largest document (0.6299397396, 8.97e-15)", "0.6299397396", "8.97e-15"},
};

struct Times {
    double cpu;   // user + system, seconds
    double wall;  // seconds
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the command with its output thrown away; exits the bench when it
// cannot be started or does not succeed.
Times Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);  // nothing buffered may be written twice
    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0 || dup2(nowhere, STDOUT_FILENO) < 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            std::exit(1);
        }
    }
    const double wall = Now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), wall};
}

long long FileSize(const char* name) {
    struct stat status {};
    if (stat(name, &status) != 0) {
        std::perror(name);
        std::exit(1);
    }
    return static_cast<long long>(status.st_size);
}

double Quantile(std::vector<double> samples, double q) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5)];
}

struct Samples {
    std::vector<double> programCpu, programWall, floorCpu, floorWall, cpuRatios, wallRatios;
};

void PrintRatio(const char* figure, const std::vector<double>& ratios) {
    std::printf("  %-4s ratio  median %.3f   quartiles %.3f .. %.3f   min %.3f  max %.3f\n", figure,
                Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(ratios, 0.0),
                Quantile(ratios, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REARRANGE FLOOR [ROUNDS] [CPU]\n", argv[0]);
        return 2;
    }
    const std::string program = std::filesystem::absolute(argv[1]).string();
    const std::string floorProgram = std::filesystem::absolute(argv[2]).string();
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 41;
    if (argc > 4) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(std::atoi(argv[4]), &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0) {
            std::perror("sched_setaffinity");
            return 1;
        }
    }
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("riemann-whole-process-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);

    // Each case's commands; the byte counts come from a first run (also a warm-up).
    std::vector<std::vector<std::string>> programCommands, floorCommands;
    for (const Case& c : kCases) {
        programCommands.push_back({program, c.target, c.tolerance});
        Run(programCommands.back());
        const long long document = FileSize("sum_rearranged.tex"), summary = FileSize("suma_r.txt");
        std::printf("%s: %lld + %lld bytes\n", c.name, document, summary);
        floorCommands.push_back({floorProgram, std::to_string(document), std::to_string(summary)});
        Run(floorCommands.back());
    }

    std::vector<Samples> samples(std::size(kCases));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < std::size(kCases); ++i) {
            const bool programFirst = round % 2 == 0;
            Times programTimes{}, floorTimes{};
            if (programFirst) programTimes = Run(programCommands[i]);
            floorTimes = Run(floorCommands[i]);
            if (!programFirst) programTimes = Run(programCommands[i]);
            Samples& s = samples[i];
            s.programCpu.push_back(programTimes.cpu);
            s.programWall.push_back(programTimes.wall);
            s.floorCpu.push_back(floorTimes.cpu);
            s.floorWall.push_back(floorTimes.wall);
            s.cpuRatios.push_back(programTimes.cpu / floorTimes.cpu);
            s.wallRatios.push_back(programTimes.wall / floorTimes.wall);
        }
    }

    double load[3] = {0, 0, 0};
    const bool haveLoad = getloadavg(load, 3) == 3;
    std::printf("%d interleaved pairs per case%s%s", rounds, argc > 4 ? ", on processor " : "",
                argc > 4 ? argv[4] : "");
    if (haveLoad) std::printf("; load average at the end %.2f %.2f %.2f", load[0], load[1], load[2]);
    std::printf("\n");
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Samples& s = samples[i];
        std::printf("%s\n", kCases[i].name);
        std::printf("  program  cpu %.2f ms  wall %.2f ms (medians)\n", Quantile(s.programCpu, 0.5) * 1e3,
                    Quantile(s.programWall, 0.5) * 1e3);
        std::printf("  floor    cpu %.2f ms  wall %.2f ms (medians)\n", Quantile(s.floorCpu, 0.5) * 1e3,
                    Quantile(s.floorWall, 0.5) * 1e3);
        PrintRatio("cpu", s.cpuRatios);
        PrintRatio("wall", s.wallRatios);
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(directory);
    return 0;
}
