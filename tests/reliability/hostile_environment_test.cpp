// A hostile environment: a working directory that is read-only, deleted
// while the program runs or on a full file system; output names that are a
// symbolic link, a FIFO or a device; permissions as an unprivileged user
// sees them; locales with a multibyte separator or not installed at all.
// Each gives its failure or behaviour; none may hang or crash.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "calc/calculation_run.h"
#include "fault_plan.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/system.h"
#include "process.h"
#include "reliability_support.h"
#include "scratch_directory.h"
#include "table_rows.h"
#include "test_locales.h"

namespace {

using testsupport::PrintTo;
using testsupport::ProcessOptions;
using testsupport::RunProgram;

const std::string kDefaultDocumentStart = "\\documentstyle[12pt]{article}\r\n";

class HostileEnvironment : public ScratchDirectory {
protected:
    static void SetUpTestSuite() {
        rs::SetProgramFloatingPointEnvironment();
        rs::os::PrepareProcessForFileCalls();
    }
    void SetUp() override {
        ScratchDirectory::SetUp();
        rs::faults::Reset();
        // The unprivileged user must reach the directory and the program.
        chmod(directory_.c_str(), 0755);
    }
    void TearDown() override {
        rs::faults::Reset();
        ScratchDirectory::TearDown();
    }
    static testsupport::ProcessOutcome FrontEnd(const std::vector<std::string>& arguments,
                                                ProcessOptions options = {}) {
        if (options.directory == ".") options.directory = std::filesystem::current_path();
        return RunProgram(REARRANGE_EXE, arguments, options);
    }
};

// ---- permissions as an unprivileged user sees them ------------------------

struct PermissionCase {
    const char* name;
    mode_t directoryMode;
    const char* existingFile;  // made before the run, owned by root, or nullptr
    mode_t fileMode;
};

class UnprivilegedUser : public HostileEnvironment, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(UnprivilegedUser, SeesFileAccessDenied) {
    const PermissionCase& c = GetParam();
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to the user nobody";
    if (c.existingFile != nullptr) {
        WriteFile(c.existingFile, "kept");
        chmod(c.existingFile, c.fileMode);
        if (std::string(c.existingFile) == rs::kSummaryName) chown(directory_.c_str(), 65534, 65534);
    }
    chmod(directory_.c_str(), c.directoryMode);
    ProcessOptions options;
    options.asUnprivilegedUser = true;
    const auto outcome = FrontEnd({"1.618033989", "0.001"}, options);
    chmod(directory_.c_str(), 0755);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "File access denied.\n");
    if (c.existingFile != nullptr) {
        EXPECT_EQ(ReadFile(c.existingFile), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, UnprivilegedUser,
    ::testing::Values(PermissionCase{"ReadOnlyWorkingDirectory", 0555, nullptr, 0},
                      PermissionCase{"ReadOnlyDocumentOfRoot", 0777, rs::kDocumentName, 0444},
                      PermissionCase{"DocumentOfRootWithoutPermission", 0755, rs::kDocumentName, 0644},
                      PermissionCase{"ReadOnlySummaryAfterACompleteDocument", 0755, rs::kSummaryName, 0444}),
    testsupport::RowName{});

// ---- the working directory ------------------------------------------------

// Deleted in the middle of the document: the document goes on into the
// unlinked file; the summary cannot be created in a directory that is gone.
TEST_F(HostileEnvironment, WorkingDirectoryDeletedWhileTheDocumentIsWritten) {
    static std::filesystem::path doomed;
    doomed = directory_ / "doomed";
    std::filesystem::create_directory(doomed);
    std::filesystem::current_path(doomed);
    rs::faults::SetWriteHook(
        [](long nth, void*) {
            if (nth == 5000) std::filesystem::remove_all(doomed);
            return 0;
        },
        nullptr);
    const int descriptors = reliability::OpenDescriptorCount();
    int code = 0;
    std::string message;
    try {
        rs::RunCalculation(0.5, 1e-13);
    } catch (const rs::EInOutError& failure) {
        code = failure.ErrorCode();
        message = failure.Message();
    }
    EXPECT_EQ(code, 3);
    EXPECT_EQ(message, "Invalid filename");
    EXPECT_EQ(reliability::OpenDescriptorCount(), descriptors);
    EXPECT_GE(rs::faults::Count(rs::faults::Call::kWrite), 16000);
    std::filesystem::current_path(directory_);
    rs::faults::Reset();
    EXPECT_NO_THROW(rs::RunCalculation(1.618033989, 0.001));
}

// The front end while its directory is removed under it: it fails or (if it
// was faster) succeeds, but ends either way.
TEST_F(HostileEnvironment, FrontEndsWorkingDirectoryRemovedUnderIt) {
    const std::filesystem::path doomed = directory_ / "doomed";
    std::filesystem::create_directory(doomed);
    std::thread remover([doomed] {
        for (int i = 0; i < 20000 && !std::filesystem::exists(doomed / rs::kDocumentName); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::filesystem::remove_all(doomed);
    });
    ProcessOptions options;
    options.directory = doomed;
    const auto outcome = RunProgram(REARRANGE_EXE, {"0.5", "1e-13"}, options);
    remover.join();
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_TRUE((outcome.exitCode == 1 && outcome.err == "Invalid filename.\n") || outcome.exitCode == 0)
        << outcome.exitCode << " " << outcome.err;
    std::printf("front end with its directory removed: exit %d, '%s'\n", outcome.exitCode, outcome.err.c_str());
}

TEST_F(HostileEnvironment, FullFileSystemKeepsWholeBlocksAndReportsDiskFull) {
    std::filesystem::create_directory("small");
    if (mount("tmpfs", "small", "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    const auto outcome = FrontEnd({"0.5", "1e-13"}, {.directory = (directory_ / "small").string(), .environment = {}});
    const auto size = FileSize("small/" + std::string(rs::kDocumentName));
    umount("small");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "I/O error 112.\n");
    EXPECT_EQ(size % 128, 0);
    EXPECT_GT(size, 0);
    EXPECT_LE(size, 64 * 1024);
}

// ---- output names that are not plain files --------------------------------

TEST_F(HostileEnvironment, DocumentNameIsASymbolicLink) {
    std::filesystem::create_symlink("elsewhere.tex", rs::kDocumentName);
    auto outcome = FrontEnd({"1.618033989", "0.001"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(rs::kDocumentName));
    EXPECT_EQ(ReadFile("elsewhere.tex").substr(0, kDefaultDocumentStart.size()), kDefaultDocumentStart);
    EXPECT_EQ(FileSize("elsewhere.tex"), 558);

    std::filesystem::remove(rs::kDocumentName);
    std::filesystem::create_symlink("missing/elsewhere.tex", rs::kDocumentName);
    outcome = FrontEnd({"1.618033989", "0.001"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "Invalid filename.\n");

    std::filesystem::remove(rs::kDocumentName);
    std::filesystem::create_symlink(rs::kDocumentName, rs::kDocumentName);
    outcome = FrontEnd({"1.618033989", "0.001"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "I/O error 1921.\n");
}

TEST_F(HostileEnvironment, DocumentNameIsAFifo) {
    ASSERT_EQ(mkfifo(rs::kDocumentName, 0666), 0);
    auto outcome = FrontEnd({"1.618033989", "0.001"});
    EXPECT_EQ(outcome.exitCode, 1) << "no reader: fails at once";
    EXPECT_EQ(outcome.err, "I/O error 21.\n");

    // With a reader the document goes through the FIFO.
    std::string received;
    std::thread reader([&received] {
        const int fd = open(rs::kDocumentName, O_RDONLY);
        char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        close(fd);
    });
    for (int i = 0; i < 200; ++i) {
        outcome = FrontEnd({"1.618033989", "0.001"});
        if (outcome.exitCode == 0) break;  // the reader was not there yet
    }
    reader.join();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(received.size(), 558u);
    EXPECT_EQ(received.substr(0, kDefaultDocumentStart.size()), kDefaultDocumentStart);
}

TEST_F(HostileEnvironment, DocumentNameIsADevice) {
    std::filesystem::create_symlink("/dev/null", rs::kDocumentName);
    auto outcome = FrontEnd({"0.5", "1e-13"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_GT(FileSize(rs::kSummaryName), 0);
    std::filesystem::remove(rs::kDocumentName);
    std::filesystem::create_symlink("/dev/full", rs::kDocumentName);
    outcome = FrontEnd({"0.5", "1e-13"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "I/O error 112.\n");
}

// ---- locales ---------------------------------------------------------------

struct LocaleCase {
    const char* name;
    const char* locale;
    bool loads;  // a test locale: the case shows nothing when it is missing
};

class Locales : public HostileEnvironment, public ::testing::WithParamInterface<LocaleCase> {};

// A locale whose separator is not one byte, or that cannot be loaded, leaves
// the point: the default comma texts are refused, point texts are read.
TEST_P(Locales, WithoutASingleByteSeparatorThePointIsUsed) {
    if (GetParam().loads) {
        const std::string problem = testsupport::TestLocaleProblem(GetParam().locale);
        ASSERT_TRUE(problem.empty()) << problem;
    } else {
        ASSERT_FALSE(testsupport::LocaleDecimalSeparator(GetParam().locale).has_value());
    }
    ProcessOptions options;
    options.environment = {std::string("LC_ALL=") + GetParam().locale};
    auto outcome = FrontEnd({"1,618033989", "0,001"}, options);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "'1,618033989' is not a valid floating point value.\n");
    EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
    outcome = FrontEnd({"1.618033989", "0.001"}, options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(FileSize(rs::kDocumentName), 558);
}

INSTANTIATE_TEST_SUITE_P(MultibyteAndMissing, Locales,
                         ::testing::Values(LocaleCase{"ArabicDecimalSeparatorOfPashto", "ps_AF.UTF-8", true},
                                           LocaleCase{"NotInstalled", "xx_YY.UTF-8", false},
                                           LocaleCase{"Malformed", "../../../etc/passwd", false},
                                           LocaleCase{"VeryLong",
                                                      "de_DE.UTF-8aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                                      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                                      false}),
                         testsupport::RowName{});

}  // namespace
