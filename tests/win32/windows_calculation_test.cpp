// Whole calculation runs through the Windows file layer: the failures that
// reach the user carry the system's codes, and what is on disk afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/calculation_run.h"
#include "calculation_run_expectations.h"
#include "platform/failures.h"
#include "scratch_directory.h"

namespace rs {
namespace {

using test::ExpectDefaultRunToFailWith;

// Each test puts an obstacle at one output name, lets a default run fail on it with an expected
// code and message, then checks what the run left on disk.
class WindowsCalculationRun : public ScratchDirectory {};

TEST_F(WindowsCalculationRun, DocumentHeldByAnotherWriterIsRefusedAndKept) {
    const std::string before = "held by another writer\r\n";
    std::ofstream(kDocumentName, std::ios::binary) << before;
    // This handle shares writing, yet its own write access conflicts with an open that does not
    // share writing: error 32, a sharing violation.
    const HANDLE writer = ::CreateFileA(kDocumentName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    ExpectDefaultRunToFailWith(32, "I/O error 32");
    ::CloseHandle(writer);
    EXPECT_EQ(ReadFile(kDocumentName), before);
    EXPECT_FALSE(std::filesystem::exists(kSummaryName));

    // With the handle closed the same name must work again, and the document must outgrow the 24
    // bytes it held.
    RunCalculation(1.618033989, 0.001);
    EXPECT_GT(std::filesystem::file_size(kDocumentName), before.size());
    EXPECT_EQ(ReadFile(kSummaryName).substr(0, 9), "   input=");
}

TEST_F(WindowsCalculationRun, FolderOfTheSummarysNameComesAfterTheCompleteDocument) {
    std::filesystem::create_directory(kSummaryName);
    ExpectDefaultRunToFailWith(5, "File access denied");
    const std::string document = ReadFile(kDocumentName);
    // The ending is 14 characters plus CR and LF, hence 16; a shorter document would make substr
    // throw.
    EXPECT_EQ(document.substr(document.size() - 16), "\\end{document}\r\n");
}

}  // namespace
}  // namespace rs
