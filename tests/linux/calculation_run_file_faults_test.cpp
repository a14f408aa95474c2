// Whole calculation runs against faults only Linux makes this way: a full
// device (/dev/full) and another process holding the document open for
// writing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "calculation_run_expectations.h"

namespace {

using namespace rs::test;

// Each is followed by a run that must succeed once the cause is gone.
TEST_F(CalculationRun, DiskFullKeepsOnlyWholeBlocksAndTheNextRunSucceeds) {
    std::filesystem::create_symlink("/dev/full", rs::kDocumentName);
    ExpectDefaultRunToFailWith(112, "I/O error 112");
    EXPECT_FALSE(std::filesystem::exists(rs::kSummaryName));
    std::filesystem::remove(rs::kDocumentName);
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
}

// Another process holds the document open for writing: the run must refuse
// it with code 32 and leave it byte for byte as it was.
TEST_F(CalculationRun, DocumentHeldOpenForWritingElsewhereIsLeftUnchanged) {
    const std::string before = "held by another writer\n";
    WriteFile(rs::kDocumentName, before);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        FILE* held = std::fopen(rs::kDocumentName, "a");
        char signal = held ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        (void)!read(release[0], &signal, 1);
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    ASSERT_EQ(signal, 'y');
    ExpectDefaultRunToFailWith(32, "I/O error 32");
    EXPECT_EQ(Document(), before);
    (void)!write(release[1], "x", 1);
    int status = 0;
    waitpid(writer, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
}

}  // namespace
