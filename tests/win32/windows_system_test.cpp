// The Windows implementation of the operating-system interface: sharing
// mode, error codes as GetLastError gives them, the cut-back of a failed
// block, and the decimal separator of the thread's locale.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/system.h"
#include "scratch_directory.h"
#include "thread_locales.h"

namespace rs::os {
namespace {

// The file tests pit the program's own calls, from CreateOrEmptyFile through WriteBlock and
// CutBackTo to CloseFile, against one file name, with a raw second handle standing in for another
// program where sharing matters. Error codes belong to the thread and later calls may replace
// them, so the tests read a code before they clean up. The separator test at the end needs no
// files and runs without the fixture.
class WindowsFiles : public ScratchDirectory {
protected:
    static constexpr const char* kName = "sum_rearranged.tex";

    // Opens the file as another program would, with the given access and
    // sharing.
    static HANDLE OpenElsewhere(DWORD access, DWORD sharing) {
        // OPEN_EXISTING never creates the file, so a test must have made it before calling this.
        return ::CreateFileA(kName, access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
};

TEST_F(WindowsFiles, EmptiesAnExistingFileAndWritesWholeBlocks) {
    // The old content is longer than the 128 bytes written later, so an overwrite without emptying
    // would leave a tail of x's.
    WriteFile(kName, std::string(1000, 'x'));
    const FileHandle file = CreateOrEmptyFile(kName);
    ASSERT_NE(file, kNoFile);
    EXPECT_EQ(ReadFile(kName), "");
    ASSERT_TRUE(WriteBlock(file, std::string(128, 'a').data(), 128));
    // Read while the handle is still open: the block must be visible to others before CloseFile.
    EXPECT_EQ(ReadFile(kName), std::string(128, 'a'));
    ASSERT_TRUE(CloseFile(file));
}

TEST_F(WindowsFiles, CutBackKeepsTheFirstBytesAndTheLastErrorCode) {
    // A failed open plants a known error code, which the successful calls and CutBackTo below must
    // leave in place, so that the cause of a failure can still be reported after the cut-back.
    const FileHandle refused = CreateOrEmptyFile("missing-folder\\file.txt");
    ASSERT_EQ(refused, kNoFile);
    const int code = LastErrorCode();
    const FileHandle file = CreateOrEmptyFile(kName);
    ASSERT_NE(file, kNoFile);
    ASSERT_TRUE(WriteBlock(file, std::string(300, 'b').data(), 300));
    // Of the 300 bytes written, 172 go and the first 128 stay.
    CutBackTo(file, 128);
    EXPECT_EQ(LastErrorCode(), code);
    ASSERT_TRUE(CloseFile(file));
    EXPECT_EQ(ReadFile(kName), std::string(128, 'b'));
}

// Who else has the file open, and whether we may then create it.
TEST_F(WindowsFiles, SharingWithOtherHandles) {
    const struct {
        const char* name;
        DWORD access;
        DWORD sharing;
        bool refused;
    } cases[] = {
        {"writer sharing everything", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"writer sharing reading", GENERIC_WRITE, FILE_SHARE_READ, true},
        {"reader not sharing writing", GENERIC_READ, FILE_SHARE_READ, true},
        {"reader sharing nothing", GENERIC_READ, 0, true},
        {"reader sharing writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
    };
    const std::string before = "held elsewhere\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, because a successful CreateOrEmptyFile empties the file.
        WriteFile(kName, before);
        const HANDLE other = OpenElsewhere(c.access, c.sharing);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        // Windows checks sharing both ways: the other handle must share writing, and our open must
        // share the access it holds. The first writer shares everything and is still refused, as
        // our side does not share writing; only the last reader passes both checks.
        const FileHandle file = CreateOrEmptyFile(kName);
        const int code = LastErrorCode();
        if (file != kNoFile) CloseFile(file);
        ::CloseHandle(other);
        // Both handles are closed by now; the reader sharing nothing would otherwise keep ReadFile
        // out too.
        if (c.refused) {
            EXPECT_EQ(file, kNoFile);
            EXPECT_EQ(code, 32);
            EXPECT_EQ(ReadFile(kName), before);
        } else {
            EXPECT_NE(file, kNoFile);
            EXPECT_EQ(ReadFile(kName), "");
        }
    }
}

TEST_F(WindowsFiles, OthersMayReadButNotWriteWhileOpen) {
    const FileHandle file = CreateOrEmptyFile(kName);
    ASSERT_NE(file, kNoFile);
    // The reader has to share writing, since the file is already open for writing; with
    // FILE_SHARE_READ alone its own open would fail.
    const HANDLE reader = OpenElsewhere(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    const HANDLE writer = OpenElsewhere(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), 32u);
    // The checks above are EXPECTs, so a failure still reaches these closes and leaves no handle
    // on the scratch file.
    if (reader != INVALID_HANDLE_VALUE) ::CloseHandle(reader);
    if (writer != INVALID_HANDLE_VALUE) ::CloseHandle(writer);
    CloseFile(file);
}

TEST_F(WindowsFiles, RefusalsCarryTheSystemsCode) {
    const struct {
        const char* name;
        void (*prepare)();
        const char* path;
        int code;
    } cases[] = {
        {"missing folder", [] {}, "no-such-folder\\sum_rearranged.tex", 3},
        {"folder of that name", [] { std::filesystem::create_directory(kName); }, kName, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        EXPECT_EQ(CreateOrEmptyFile(c.path), kNoFile);
        EXPECT_EQ(LastErrorCode(), c.code);
        // The first row creates nothing to remove; the error code overload keeps a failed removal
        // from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(kName, ignored);
    }
}

// The separator follows the thread's locale.
TEST(WindowsDecimalSeparator, IsTheThreadLocalesSeparator) {
    const struct {
        const char* name;
        LANGID language;
        const char* expected;
    } cases[] = {
        {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ","},
        {"Polish", MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), ","},
        {"English (United States)", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "."},
        {"English (United Kingdom)", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), "."},
    };
    test::UnderEachThreadLocale(cases, [](const auto& c) {
        const std::optional<std::string> separator = UserDecimalSeparator();
        // Stops before an empty optional is dereferenced; it returns from the lambda only, so the
        // remaining locales are still tried.
        ASSERT_TRUE(separator.has_value());
        EXPECT_EQ(*separator, c.expected);
    });
}

}  // namespace
}  // namespace rs::os
