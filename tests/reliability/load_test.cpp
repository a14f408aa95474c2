// Load: ten thousand runs in one process with random inputs, and the front
// end started a thousand times in a row. Descriptors and heap must come back
// to where they were after every run, and no file may be left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "calc/calculation_run.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/system.h"
#include "process.h"
#include "reliability_support.h"
#include "scratch_directory.h"

namespace {

using reliability::LiveHeapBytes;
using reliability::OpenDescriptorCount;

class Load : public ScratchDirectory {
protected:
    static void SetUpTestSuite() {
        rs::SetProgramFloatingPointEnvironment();
        rs::os::PrepareProcessForFileCalls();
    }
};

// Targets and tolerances from every kind the run meets: ordinary values,
// zero, negative and non-finite tolerances, NaN and huge targets.
double RandomTarget(std::mt19937_64& random) {
    switch (random() % 8) {
        case 0: return std::uniform_real_distribution<double>(-7, 7)(random);
        case 1: return 0.0;
        case 2: return std::nan("");
        case 3: return std::ldexp(1.0, static_cast<int>(random() % 2000) - 1000);
        default: return std::uniform_real_distribution<double>(-2, 2)(random);
    }
}

double RandomTolerance(std::mt19937_64& random) {
    switch (random() % 10) {
        case 0: return 0.0;
        case 1: return -std::pow(10.0, -static_cast<double>(random() % 5));
        case 2: return INFINITY;
        default: return std::pow(10.0, -std::uniform_real_distribution<double>(0.0, 3.5)(random));
    }
}

TEST_F(Load, TenThousandRandomRunsLeaveNoDescriptorOrHeapBehind) {
    std::mt19937_64 random(20240405);
    // One run of each kind first: one-time allocations are not growth.
    rs::RunCalculation(1, 0.5);
    try {
        rs::RunCalculation(1, 0);
    } catch (const rs::Exception&) {
    }
    const int descriptors = OpenDescriptorCount();
    const long long heap = LiveHeapBytes();
    long failures = 0, grown = 0;
    for (int run = 0; run < 10000; ++run) {
        const double target = RandomTarget(random);
        const double tolerance = RandomTolerance(random);
        try {
            rs::RunCalculation(target, tolerance);
        } catch (const rs::Exception&) {
            ++failures;
        }
        if (OpenDescriptorCount() != descriptors || LiveHeapBytes() != heap) {
            if (++grown <= 5)
                ADD_FAILURE() << "run " << run << " (" << target << ", " << tolerance << "): descriptors "
                              << OpenDescriptorCount() << " (" << descriptors << "), heap " << LiveHeapBytes() << " ("
                              << heap << ")";
        }
    }
    EXPECT_EQ(grown, 0);
    EXPECT_GT(failures, 0);
    std::printf("10000 runs, %ld failed as expected by their inputs; descriptors %d, heap %lld bytes throughout\n",
                failures, descriptors, heap);
}

TEST_F(Load, TheFrontEndStartedAThousandTimes) {
    const std::vector<std::vector<std::string>> inputs{
        {"1.618033989", "0.001"}, {"-1.2", "0.01"}, {"abc", "0.001"}, {"1", "0"}, {"0", "0.001"}, {"1E400", "1"}};
    const int descriptors = OpenDescriptorCount();
    long firstPeak = 0, laterPeak = 0;
    for (int start = 0; start < 1000; ++start) {
        const auto& arguments = inputs[static_cast<std::size_t>(start) % inputs.size()];
        const auto outcome = testsupport::RunProgram(REARRANGE_EXE, arguments);
        const bool fails = arguments[0] == "abc" || arguments[1] == "0" || arguments[0] == "1E400";
        ASSERT_EQ(outcome.exitCode, fails ? 1 : 0) << "start " << start << ": " << outcome.err;
        ASSERT_EQ(outcome.err.empty(), !fails) << "start " << start;
        (start < 100 ? firstPeak : laterPeak) = std::max(start < 100 ? firstPeak : laterPeak, outcome.maxRssKiB);
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    // Only the two documents are left in the directory.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{rs::kDocumentName, rs::kSummaryName}));
    // Each start is a fresh process: its peak memory must not creep upwards.
    EXPECT_LE(laterPeak, firstPeak + 1024)
        << "peak memory of the first 100 starts " << firstPeak << " KiB, later " << laterPeak << " KiB";
    std::printf("1000 starts: peak memory %ld KiB in the first 100, %ld KiB later\n", firstPeak, laterPeak);
}

}  // namespace
