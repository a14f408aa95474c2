// The test support's way of running a program: the reliability and front-end
// tests rely on it to tell an exit from a signal from a hang, and to give
// the program a known environment.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "process.h"
#include "table_rows.h"

namespace {

using testsupport::PrintTo;

struct RunCase {
    const char* name;
    const char* script;  // run with /bin/sh -c
    testsupport::ProcessOptions options;
    int exitCode;
    int signal;
    bool timedOut;
    const char* out;
    const char* err;
};

class RunProgram : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunProgram, ReportsHowTheProgramEndedAndWhatItPrinted) {
    const RunCase& c = GetParam();
    const testsupport::ProcessOutcome outcome = testsupport::RunProgram("/bin/sh", {"-c", c.script}, c.options);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.signal, c.signal);
    EXPECT_EQ(outcome.timedOut, c.timedOut);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunProgram,
    ::testing::Values(
        RunCase{"ExitStatus", "exit 3", {}, 3, 0, false, "", ""},
        RunCase{"BothStreamsApart", "printf out; printf err >&2", {}, 0, 0, false, "out", "err"},
        RunCase{"KilledBySignal", "kill -PIPE $$", {}, -1, SIGPIPE, false, "", ""},
        RunCase{"HangIsKilled", "printf started; exec sleep 30", {.timeoutSeconds = 1}, -1, SIGKILL, true, "started",
                ""},
        RunCase{"InputIsEmpty", "cat", {}, 0, 0, false, "", ""},
        RunCase{"OnlyTheStandardDescriptors", "ls /proc/self/fd | wc -l | tr -d ' '", {}, 0, 0, false, "4\n", ""},
        RunCase{"CleanEnvironmentUnderTheCLocale", "printf '%s|%s|%s' \"$LC_ALL\" \"$HOME\" \"$PATH\"", {}, 0, 0,
                false, "C||/usr/bin:/bin", ""},
        RunCase{"AddedVariablesReplaceDefaults", "printf '%s|%s' \"$LC_ALL\" \"$EXTRA\"",
                {.environment = {"LC_ALL=de_DE.UTF-8", "EXTRA=x"}}, 0, 0, false, "de_DE.UTF-8|x", ""},
        RunCase{"WorkingDirectory", "pwd", {.directory = "/usr"}, 0, 0, false, "/usr\n", ""},
        RunCase{"MissingWorkingDirectory", "pwd", {.directory = "/nonexistent/folder"}, 126, 0, false, "", ""}),
    testsupport::RowName{});

// Where the test locales are is passed on, so that a program started by a
// test loads the same locales as the test itself.
TEST(RunProgramEnvironment, PassesOnLocpath) {
    const char* before = std::getenv("LOCPATH");
    const std::string saved = before ? before : "";
    setenv("LOCPATH", "/some/locales", 1);
    const auto outcome = testsupport::RunProgram("/bin/sh", {"-c", "printf %s \"$LOCPATH\""});
    if (before) setenv("LOCPATH", saved.c_str(), 1);
    else unsetenv("LOCPATH");
    EXPECT_EQ(outcome.out, "/some/locales");
}

TEST(RunProgramEnvironment, RunsAsNobodyWhenAsked) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to the user nobody";
    const auto outcome = testsupport::RunProgram("/bin/sh", {"-c", "id -u; id -g"}, {.asUnprivilegedUser = true});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "65534\n65534\n");
}

}  // namespace
