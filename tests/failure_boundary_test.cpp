// The one boundary between the program's own code and whatever calls it:
// every failure that leaves a press reaches the report as the message the
// programs show, and nothing leaves the boundary itself.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/error_codes.h"
#include "platform/failures.h"

namespace rs {
namespace {

struct Reported {
    bool ranThrough = false;
    std::optional<std::string> message;  // nothing when report was not called
};

Reported RunAndRecord(const std::function<void()>& press) {
    Reported reported;
    reported.ranThrough = RunCatchingFailures(press, [&](const std::string& message) { reported.message = message; });
    return reported;
}

TEST(FailureBoundary, ReportsTheMessageOfEveryKindOfFailure) {
    const struct {
        const char* name;
        std::function<void()> press;
        std::string message;
    } cases[] = {
        {"ConvertError", [] { throw EConvertError("'x' is not a valid floating point value"); },
         "'x' is not a valid floating point value"},
        {"InOutError", [] { throw EInOutError(kErrorDiskWriteFailed); }, "Disk full"},
        {"MathError", [] { throw EOverflow(); }, "Floating point overflow"},
        {"FailedAllocation", [] { throw std::bad_alloc(); }, std::bad_alloc().what()},
        {"OtherStandardException", [] { throw std::runtime_error("vector too long"); }, "vector too long"},
        {"NotAnException", [] { throw 42; }, "Unknown failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reported reported = RunAndRecord(c.press);
        EXPECT_FALSE(reported.ranThrough);
        EXPECT_EQ(reported.message, c.message);
    }
}

TEST(FailureBoundary, ReportsNothingWhenThePressRunsThrough) {
    int presses = 0;
    const Reported reported = RunAndRecord([&] { ++presses; });
    EXPECT_TRUE(reported.ranThrough);
    EXPECT_EQ(reported.message, std::nullopt);
    EXPECT_EQ(presses, 1);
}

// A report that fails too (no memory for the failure's text) ends at the
// boundary: the press counts as failed and nothing reaches the caller
// (the boundary is noexcept, so a failure let through would end the test).
TEST(FailureBoundary, KeepsAFailingReportInside) {
    int reports = 0;
    const bool ranThrough = RunCatchingFailures([] { throw EOverflow(); },
                                                [&](const std::string&) {
                                                    ++reports;
                                                    throw std::bad_alloc();
                                                });
    EXPECT_FALSE(ranThrough);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace rs
