// The test support's way of running a program: the reliability and front-end
// tests rely on it to tell an exit from a signal from a hang, and to give
// the program a known environment.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.h"
#include "table_rows.h"
#include "unprivileged_hand_over.h"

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
        // clang-format off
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
    // clang-format on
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

// What a test gives the user nobody must be readable by that user wherever
// the checkout lies. The originals here lie in a folder only its owner may
// enter, as a clone into a folder made by mktemp -d does.
class UnprivilegedHandOver : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to the user nobody";
        std::string pattern = "/tmp/riemann-private-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        private_ = pattern;
        std::filesystem::create_directories(private_ / "build/bin");
        std::filesystem::create_directories(private_ / "build/test-locales/de_DE.UTF-8");
        Write(private_ / "build/bin/rearrange", "#!/bin/sh\n");
        std::filesystem::permissions(private_ / "build/bin/rearrange", std::filesystem::perms::owner_all);
        Write(private_ / "build/test-locales/de_DE.UTF-8/LC_NUMERIC", "numbers");
        Write(private_ / "lsan_suppressions.txt", "leak:nothing\n");
    }
    void TearDown() override {
        std::error_code ignored;
        if (!private_.empty()) std::filesystem::remove_all(private_, ignored);
    }
    static void Write(const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // The value of NAME in NAME=value entries, or "".
    static std::string Value(const std::vector<std::string>& environment, const std::string& name) {
        for (const std::string& entry : environment) {
            if (entry.rfind(name + "=", 0) == 0) return entry.substr(name.size() + 1);
        }
        return "";
    }
    // The paths the user nobody cannot read, one a line.
    static std::string UnreadableByNobody(const std::vector<std::string>& paths) {
        std::vector<std::string> arguments = {"-c", "for p; do test -r \"$p\" || echo \"$p\"; done", "sh"};
        arguments.insert(arguments.end(), paths.begin(), paths.end());
        const auto outcome = testsupport::RunProgram("/bin/sh", arguments, {.asUnprivilegedUser = true});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome.out;
    }
    // The program, the files below LOCPATH and the suppressions that an
    // environment gives.
    static std::vector<std::string> PathsGiven(const std::string& program,
                                               const std::vector<std::string>& environment) {
        std::vector<std::string> paths = {program};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Value(environment, "LOCPATH"))) {
            paths.push_back(entry.path().string());
        }
        const std::string options = Value(environment, "LSAN_OPTIONS");
        const std::string key = "suppressions=";
        paths.push_back(options.substr(key.size(), options.find(':') - key.size()));
        return paths;
    }

    std::filesystem::path private_;
};

TEST_F(UnprivilegedHandOver, GivesNobodyOnlyPathsItCanRead) {
    const std::vector<std::string> environment = {
        "LOCPATH=" + (private_ / "build/test-locales").string(),
        "LSAN_OPTIONS=suppressions=" + (private_ / "lsan_suppressions.txt").string() + ":print_suppressions=0",
        "ASAN_OPTIONS=detect_leaks=1"};
    const std::string program = (private_ / "build/bin/rearrange").string();
    const testsupport::UnprivilegedHandOver handOver(program, environment);
    ASSERT_TRUE(handOver.Ready()) << handOver.Problem();

    // The check can fail: the originals are out of nobody's reach.
    const std::vector<std::string> originals = PathsGiven(program, environment);
    ASSERT_EQ(originals.size(), 4u);
    std::string everyOriginal;
    for (const std::string& path : originals) everyOriginal += path + "\n";
    EXPECT_EQ(UnreadableByNobody(originals), everyOriginal);

    EXPECT_EQ(UnreadableByNobody(PathsGiven(handOver.Program(), handOver.Environment())), "");
    EXPECT_EQ(std::filesystem::path(handOver.Program()).filename(), "rearrange");
    EXPECT_TRUE(Value(handOver.Environment(), "LSAN_OPTIONS").ends_with(":print_suppressions=0"));
    EXPECT_EQ(Value(handOver.Environment(), "ASAN_OPTIONS"), "detect_leaks=1");
}

}  // namespace
