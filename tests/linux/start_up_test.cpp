// The start-up that both programs run first: the floating-point environment,
// the signals that file calls may raise, and the user's decimal separator.
#include <gtest/gtest.h>
#include <locale.h>
#include <signal.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/decimal_separator.h"
#include "platform/fp_environment.h"
#include "platform/start_up.h"
#include "x87_environment.h"

namespace {

bool IsIgnored(int signalNumber) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// Puts back what the start-up changes, so the other tests see the process as
// the test program set it up.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* all = std::getenv("LC_ALL")) savedLocale_ = all;
        sigaction(SIGPIPE, nullptr, &savedPipe_);
        sigaction(SIGIO, nullptr, &savedIo_);
    }
    void TearDown() override {
        if (savedLocale_) setenv("LC_ALL", savedLocale_->c_str(), 1);
        else unsetenv("LC_ALL");
        sigaction(SIGPIPE, &savedPipe_, nullptr);
        sigaction(SIGIO, &savedIo_, nullptr);
        rs::SetProgramFloatingPointEnvironment();
#if RIEMANN_TEST_X87
        rs::test::SetX87ControlWord(rs::test::kProgramControlWord);
#endif
        rs::LoadDecimalSeparator();
    }

    std::optional<std::string> savedLocale_;
    struct sigaction savedPipe_ {};
    struct sigaction savedIo_ {};
};

TEST_F(StartUp, SetsTheFloatingPointUnitIgnoresFileSignalsAndReadsTheSeparator) {
    const locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (german == static_cast<locale_t>(0))
        GTEST_FAIL() << "the locale de_DE.UTF-8 is missing; make it with: bash scripts/generate-test-locales.sh";
    freelocale(german);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGIO, SIG_DFL);
    std::fesetround(FE_TOWARDZERO);
    std::feraiseexcept(FE_INEXACT);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    rs::SetDecimalSeparator('#');

    rs::StartUpProgram();

    // Rounding to nearest, no flag left; the extended arithmetic is software,
    // so the start-up leaves the x87 precision alone.
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if RIEMANN_TEST_X87
    EXPECT_EQ(rs::test::CurrentMxcsr(), rs::test::kProgramMxcsr);
#endif
    EXPECT_TRUE(IsIgnored(SIGPIPE));
    EXPECT_TRUE(IsIgnored(SIGIO));
    EXPECT_EQ(rs::DecimalSeparator(), ',');
}

}  // namespace
