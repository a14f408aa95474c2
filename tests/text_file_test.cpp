#include <gtest/gtest.h>

#include <climits>
#include <cstring>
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

// Short texts are copied with their storage whole and may run past the
// block: what lies past it must start the next block, and nothing of the
// storage past the text may reach the file. Every length a short text can
// have, after every fill of the block, mixed with ordinary texts; and the
// same while full blocks are held, where the text runs past a page of them.
TEST_F(TextFileTest, ShortTextsReachTheDiskInTheSameBlocks) {
    const std::size_t kPage = rs::TextFile::kHeldBlocks * rs::TextFile::kBufferSize;
    char room[rs::TextFile::kShortTextRoom];
    for (const bool held : {false, true}) {
        for (std::size_t size = 0; size <= sizeof room; ++size) {
            SCOPED_TRACE(testing::Message() << (held ? "held, " : "") << "size " << size);
            std::string expected;
            rs::TextFile file;
            file.CreateText("short.txt");
            if (held) file.HoldFullBlocks();
            // 256 pieces: texts of 15 characters and more fill at least one page of
            // blocks, the longest ones up to four.
            for (std::size_t lead = 0; lead < 2 * kPage / 32; ++lead) {
                const std::string plain(lead % 5, static_cast<char>('a' + lead % 26));
                file.WriteText(plain);
                std::memset(room, '#', sizeof room);  // past the text: must never show
                for (std::size_t i = 0; i < size; ++i) room[i] = static_cast<char>('A' + (lead + i) % 26);
                file.WriteShortText(room, size);
                expected += plain + std::string(room, size);
                const std::size_t written = held ? kPage : 128;
                ASSERT_EQ(FileSize("short.txt"), static_cast<long long>(expected.size() / written * written));
            }
            file.CloseText();
            EXPECT_EQ(ReadFile("short.txt"), expected);
        }
    }
}

// While full blocks are held the file grows a page of blocks at a time,
// counted from the file's start (a partial block buffered before the hold
// is part of the first page); writing the held blocks puts every full block
// on the disk and leaves the rest buffered, after which the file grows
// block by block again.
TEST_F(TextFileTest, HeldBlocksReachTheDiskAPageAtATime) {
    const struct {
        const char* name;
        std::size_t before;  // appended before the hold
        std::size_t held;    // appended in pieces of 7 while held
        long long whileHeld;
        long long afterWritingThem;
    } cases[] = {
        {"nothing", 0, 0, 0, 0},
        {"less than a block", 0, 100, 0, 0},
        {"one block", 0, 128, 0, 128},
        {"a byte short of a page", 0, 4095, 0, 3968},
        {"a page", 0, 4096, 4096, 4096},
        {"a page and a byte", 0, 4097, 4096, 4096},
        {"two pages and two blocks", 0, 8192 + 300, 8192, 8192 + 256},
        {"a partial block, then the rest of a page", 100, 3996, 4096, 4096},
        {"a partial block, then a byte less", 100, 3995, 0, 3968},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rs::TextFile file;
        file.CreateText("held.txt");
        const std::string before(c.before, 'b'), held(c.held, 'h'), after(128, 'a');
        file.WriteText(before);
        file.HoldFullBlocks();
        for (std::size_t at = 0; at < held.size(); at += 7) file.WriteText(held.substr(at, 7));
        EXPECT_EQ(FileSize("held.txt"), c.whileHeld);
        file.WriteHeldBlocks();
        EXPECT_EQ(FileSize("held.txt"), c.afterWritingThem);
        file.WriteText(after);  // completes exactly one more block
        EXPECT_EQ(FileSize("held.txt"), c.afterWritingThem + 128);
        file.CloseText();
        EXPECT_EQ(ReadFile("held.txt"), before + held + after);
    }
}

// A release while blocks are held (an exception between the writes) keeps
// only the blocks written before it, as a release without holding does.
TEST_F(TextFileTest, ReleasedWhileHoldingKeepsOnlyTheBlocksWritten) {
    {
        rs::TextFile file;
        file.CreateText("held-cut.txt");
        file.HoldFullBlocks();
        file.WriteText(std::string(4096 + 200, 'c'));
    }
    EXPECT_EQ(ReadFile("held-cut.txt"), std::string(4096, 'c'));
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
    } cases[] = {{2, "File not found"},
                 {3, "Invalid filename"},
                 {4, "Too many open files"},
                 {5, "File access denied"},
                 {100, "Read beyond end of file"},
                 {101, "Disk full"},
                 {106, "Invalid numeric input"},
                 {32, "I/O error 32"},
                 {112, "I/O error 112"},
                 {0, "I/O error 0"},
                 {-1, "I/O error -1"}};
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
