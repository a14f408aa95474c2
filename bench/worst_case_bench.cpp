// Times the worst-case run (target 0.5, tolerance 1e-13: 83971 terms, about
// 2 MB) against its floor: the same term table built and the same bytes
// written to the same directory in 128-byte write calls, with nothing else
// computed. Prints both medians, the median of their ratios round by round,
// the table's build time and the heap allocations of one run.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/term_table.h"
#include "platform/fp_environment.h"

namespace {

std::atomic<long> allocations{0};

double SecondsOf(void (*work)()) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WorstCaseRun() { rs::RunCalculation(0.5, 1e-13); }

std::string documentBytes;
std::string summaryBytes;

void WriteIn128ByteCalls(const char* name, const std::string& bytes) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) std::abort();
    for (std::size_t at = 0; at < bytes.size(); at += 128) {
        const std::size_t size = std::min<std::size_t>(128, bytes.size() - at);
        if (::write(fd, bytes.data() + at, size) != static_cast<ssize_t>(size)) std::abort();
    }
    ::close(fd);
}

// Builds the term table and keeps one entry, so that the build is not left out.
volatile double tableSink;
void BuildTable() { tableSink = rs::BuildTermTable()[rs::kTableSize]; }

void Floor() {
    BuildTable();
    WriteIn128ByteCalls(rs::kDocumentName, documentBytes);
    WriteIn128ByteCalls(rs::kSummaryName, summaryBytes);
}

std::string Slurp(const char* name) {
    std::string bytes;
    if (FILE* in = std::fopen(name, "rb")) {
        char block[65536];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes.append(block, n);
        std::fclose(in);
    }
    return bytes;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 31;
    rs::SetProgramFloatingPointEnvironment();
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("riemann-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);

    const long before = allocations;
    WorstCaseRun();
    const long perRun = allocations - before;
    documentBytes = Slurp(rs::kDocumentName);
    summaryBytes = Slurp(rs::kSummaryName);

    // Interleaved, so that all see the same machine; the ratio is taken
    // round by round, so that a drift of the machine's speed does not move it.
    std::vector<double> runs, floors, ratios, tables;
    for (int round = 0; round < rounds; ++round) {
        runs.push_back(SecondsOf(WorstCaseRun));
        floors.push_back(SecondsOf(Floor));
        ratios.push_back(runs.back() / floors.back());
        tables.push_back(SecondsOf(BuildTable));
    }
    const double run = Median(runs), floor = Median(floors), table = Median(tables);
    std::printf("document bytes          %zu (+ %zu summary)\n", documentBytes.size(), summaryBytes.size());
    std::printf("worst-case run (median) %.3f ms\n", run * 1e3);
    std::printf("floor (median)          %.3f ms\n", floor * 1e3);
    std::printf("ratio run / floor       %.3f (median of %d rounds)\n", Median(ratios), rounds);
    std::printf("term table (median)     %.3f ms\n", table * 1e3);
    std::printf("heap allocations / run  %ld\n", perRun);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(directory);
    return 0;
}
