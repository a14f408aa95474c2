#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "output/text_file.h"
#include "platform/error_codes.h"
#include "platform/failures.h"
#include "text_file_failures.h"

namespace {

using rs::test::CreateFailureCode;
using rs::test::TextFileTest;

TEST_F(TextFileTest, WritesTextsIntegersNumbersAndLineEnds) {
    rs::TextFile file;
    file.CreateText("out.txt");
    file.WriteText("a");
    file.WriteText("");
    file.WriteInteger(0);
    file.WriteInteger(-2147483647 - 1);
    file.WriteInteger(INT_MAX);
    file.EndLine();
    file.WriteNumber(-0.5, 6, 1);
    file.EndLine();
    file.CloseText();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadFile("out.txt"), "a0-21474836482147483647\r\n  -0.5\r\n");
}

// The file grows on disk in whole 128-byte blocks and gets its last partial
// block only when it is closed.
TEST_F(TextFileTest, ReachesTheDiskIn128ByteBlocks) {
    const struct {
        std::size_t appended;
        long long onDiskBeforeClose;
    } cases[] = {{0, 0}, {1, 0}, {127, 0}, {128, 128}, {129, 128}, {256, 256}, {300, 256}, {1000, 896}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appended);
        rs::TextFile file;
        file.CreateText("blocks.txt");
        // Appended in pieces of 7 and in one piece: the blocks are the same.
        const std::string text(c.appended, 'b');
        for (std::size_t at = 0; at < c.appended; at += 7) file.WriteText(text.substr(at, 7));
        EXPECT_EQ(FileSize("blocks.txt"), c.onDiskBeforeClose);
        file.CloseText();
        EXPECT_EQ(ReadFile("blocks.txt"), text);

        rs::TextFile whole;
        whole.CreateText("whole.txt");
        whole.WriteText(text);
        EXPECT_EQ(FileSize("whole.txt"), c.onDiskBeforeClose);
        whole.CloseText();
        EXPECT_EQ(FileSize("whole.txt"), static_cast<long long>(c.appended));
    }
}

TEST_F(TextFileTest, ReleasedWithoutCloseKeepsOnlyTheWholeBlocks) {
    {
        rs::TextFile file;
        file.CreateText("cut.txt");
        file.WriteText(std::string(196, 'c'));
    }
    EXPECT_EQ(ReadFile("cut.txt"), std::string(128, 'c'));
    rs::TextFile again;
    again.CreateText("cut.txt");
    again.WriteText("new");
    again.CloseText();
    EXPECT_EQ(ReadFile("cut.txt"), "new");
}

TEST_F(TextFileTest, EmptiesALongerExistingFile) {
    WriteFile("old.txt", std::string(10000, 'o'));
    rs::TextFile file;
    file.CreateText("old.txt");
    EXPECT_EQ(FileSize("old.txt"), 0);
    file.WriteText("x");
    file.CloseText();
    EXPECT_EQ(ReadFile("old.txt"), "x");
}

// Two files of the same name open at once: the second is refused and the
// first one's bytes are not lost.
TEST_F(TextFileTest, ASecondWriterOfTheSameFileIsRefused) {
    rs::TextFile first;
    first.CreateText("shared.txt");
    first.WriteText(std::string(130, 's'));
    EXPECT_EQ(CreateFailureCode("shared.txt"), 32);
    first.CloseText();
    EXPECT_EQ(ReadFile("shared.txt"), std::string(130, 's'));
}

TEST(InOutErrorMessage, IsChosenByTheCode) {
    const struct {
        int code;
        const char* message;
    } cases[] = {{2, "File not found"},          {3, "Invalid filename"},  {4, "Too many open files"},
                 {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
                 {106, "Invalid numeric input"}, {32, "I/O error 32"},     {112, "I/O error 112"},
                 {0, "I/O error 0"},             {-1, "I/O error -1"}};
    for (const auto& c : cases) EXPECT_EQ(rs::EInOutError(c.code).Message(), c.message) << c.code;
}

TEST(FailureText, AppendsAFullStopAfterCharactersAboveIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {{"", ""},
                 {"Disk full", "Disk full."},
                 {"I/O error 32", "I/O error 32."},
                 {"ends in a stop.", "ends in a stop."},
                 {"ends in a slash/", "ends in a slash/."},
                 {"ends in a blank ", "ends in a blank "},
                 {"ends in a hyphen-", "ends in a hyphen-"},
                 {"ends in an apostrophe'", "ends in an apostrophe'"},
                 {"ends in a bang!", "ends in a bang!"},
                 {"tab\t", "tab\t"},
                 {"'x' is not a valid floating point value", "'x' is not a valid floating point value."}};
    for (const auto& c : cases) EXPECT_EQ(rs::FailureText(c.message), c.shown) << c.message;
}

}  // namespace
