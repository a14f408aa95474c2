// The in-memory files of the browser's platform layer keep the promises of
// platform/system.h: create-or-empty, block writes, cut back, close, the
// error code of the last failure, and a file that this program holds open
// is refused with the sharing violation and keeps its bytes.
#include <gtest/gtest.h>

#include <string>

#include "output/text_file.h"
#include "platform/failures.h"
#include "platform/system.h"
#include "platform/web/memory_files.h"

namespace {

using rs::os::kNoFile;
namespace web = rs::os::web;

// The store belongs to the process, not to a fixture object, so each test starts and ends with no
// files and no limit. That lets the tests share names such as a.txt, and a limit of 0 or 10 set in
// one test can't make the writes of a later one fail.
class MemoryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        web::EmptyStore();
        web::NoStoreLimit();
    }
    void TearDown() override {
        web::EmptyStore();
        web::NoStoreLimit();
    }

    static std::string Stored(const char* name) {
        const std::string* bytes = web::StoredFile(name);
        return bytes != nullptr ? *bytes : "<none>";
    }
    // Hands over the length with the pointer, so NUL bytes and empty blocks reach the store as
    // they are.
    static bool Write(rs::os::FileHandle file, const std::string& bytes) {
        return rs::os::WriteBlock(file, bytes.data(), bytes.size());
    }
    // Makes the last error code a known other value.
    static void SetLastErrorToInvalidHandle() { ASSERT_FALSE(rs::os::CloseFile(12345)); }
};

TEST_F(MemoryFiles, CreateMakesAnEmptyFileThatWritesAppendTo) {
    EXPECT_EQ(web::StoredFile("a.txt"), nullptr);
    const auto file = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_NE(file, kNoFile);
    EXPECT_EQ(Stored("a.txt"), "");
    EXPECT_TRUE(Write(file, "first "));
    // A block of no bytes is a success and adds nothing.
    EXPECT_TRUE(Write(file, ""));
    // The length is given because a string built from the bare literal would end at the NUL: 6 + 1
    // + 5 = 12 bytes here, and with the 6 of "first " before them 18 in the file.
    EXPECT_TRUE(Write(file, std::string("second\0third", 12)));
    EXPECT_EQ(Stored("a.txt"), std::string("first second\0third", 18));
    EXPECT_TRUE(rs::os::CloseFile(file));
    EXPECT_EQ(Stored("a.txt"), std::string("first second\0third", 18));
}

TEST_F(MemoryFiles, CreateEmptiesAClosedFileOfTheSameName) {
    auto file = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(file, std::string(1000, 'x')));
    ASSERT_TRUE(rs::os::CloseFile(file));
    // The same name again, now that its handle is closed: the 1000 bytes must be gone at once,
    // before anything new is written.
    file = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_NE(file, kNoFile);
    EXPECT_EQ(Stored("a.txt"), "");
    ASSERT_TRUE(rs::os::CloseFile(file));
}

TEST_F(MemoryFiles, AFileHeldOpenIsRefusedWithTheSharingViolationAndKeepsItsBytes) {
    const auto held = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(held, "held"));
    EXPECT_EQ(rs::os::CreateOrEmptyFile("a.txt"), kNoFile);
    // 32 is the system's sharing violation. The refusal must come before the emptying, or the held
    // bytes checked next would be lost.
    EXPECT_EQ(rs::os::LastErrorCode(), 32);
    EXPECT_EQ(Stored("a.txt"), "held");
    // The holder goes on writing; other names are not affected.
    EXPECT_TRUE(Write(held, "!"));
    const auto other = rs::os::CreateOrEmptyFile("b.txt");
    EXPECT_NE(other, kNoFile);
    EXPECT_NE(other, held);
    EXPECT_TRUE(rs::os::CloseFile(other));
    EXPECT_TRUE(rs::os::CloseFile(held));
    // Once closed it can be created again.
    const auto again = rs::os::CreateOrEmptyFile("a.txt");
    EXPECT_NE(again, kNoFile);
    EXPECT_EQ(Stored("a.txt"), "");
    EXPECT_TRUE(rs::os::CloseFile(again));
}

TEST_F(MemoryFiles, NamesWithAFolderOrNoNameAreAPathThatDoesNotExist) {
    // Both kinds of slash make a folder part, even in "./a.txt", which elsewhere would mean the
    // same file as a.txt.
    for (const char* name : {"", "folder/a.txt", "/a.txt", "folder\\a.txt", "./a.txt"}) {
        SCOPED_TRACE(name);
        // Leaves code 6 behind, so the 3 (path not found) expected below must have been set by
        // this create and can't be left over from the previous name.
        SetLastErrorToInvalidHandle();
        EXPECT_EQ(rs::os::CreateOrEmptyFile(name), kNoFile);
        EXPECT_EQ(rs::os::LastErrorCode(), 3);
        EXPECT_EQ(web::StoredFile(name), nullptr);
    }
}

TEST_F(MemoryFiles, CutBackShortensOnlyAndLeavesTheLastErrorCode) {
    const auto file = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(file, "0123456789"));
    SetLastErrorToInvalidHandle();
    // Three lengths against 10 bytes: 20 lies beyond the end and must not pad the file, 10 is the
    // end itself and changes nothing, 4 takes off the last six bytes.
    rs::os::CutBackTo(file, 20);
    EXPECT_EQ(Stored("a.txt"), "0123456789");
    rs::os::CutBackTo(file, 10);
    EXPECT_EQ(Stored("a.txt"), "0123456789");
    rs::os::CutBackTo(file, 4);
    EXPECT_EQ(Stored("a.txt"), "0123");
    // Still the 6 set before the first cut. Code that cuts back while handling a failed write can
    // therefore read that write's error afterwards.
    EXPECT_EQ(rs::os::LastErrorCode(), 6);
    // Writing goes on at the new end.
    EXPECT_TRUE(Write(file, "x"));
    EXPECT_EQ(Stored("a.txt"), "0123x");
    EXPECT_TRUE(rs::os::CloseFile(file));
}

TEST_F(MemoryFiles, AHandleThatIsNotOpenFailsAsAnInvalidHandle) {
    const auto file = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(file, "abc"));
    ASSERT_TRUE(rs::os::CloseFile(file));
    // Closing twice is an error, not a silent success, because the first close ended the handle.
    EXPECT_FALSE(rs::os::CloseFile(file));
    EXPECT_EQ(rs::os::LastErrorCode(), 6);
    web::LimitStoreTo(0);  // a different code, were the write to reach the store
    EXPECT_FALSE(Write(file, "late"));
    EXPECT_EQ(rs::os::LastErrorCode(), 6);
    EXPECT_FALSE(Write(kNoFile, "none"));
    EXPECT_EQ(rs::os::LastErrorCode(), 6);
    // On an open handle a cut to 0 would empty the file; on a closed one it must leave "abc"
    // alone.
    rs::os::CutBackTo(file, 0);
    EXPECT_EQ(Stored("a.txt"), "abc");
}

// The limit counts the bytes of all files together. With 4 in a.txt and 3 in b.txt, 3 of the 10
// are left, so "defgh" gets "def" in and then fails with 112, the disk-full code. A failed write
// may thus leave part of its block behind, and the caller has to cut it back.
TEST_F(MemoryFiles, AFullStoreTakesTheBytesUpToItsLimitAndFailsAsAFullDisk) {
    web::LimitStoreTo(10);
    const auto first = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(first, "0123"));
    const auto second = rs::os::CreateOrEmptyFile("b.txt");
    ASSERT_TRUE(Write(second, "abc"));
    EXPECT_FALSE(Write(second, "defgh"));
    EXPECT_EQ(rs::os::LastErrorCode(), 112);
    EXPECT_EQ(Stored("b.txt"), "abcdef");
    // Bytes cut back and files emptied are room again.
    rs::os::CutBackTo(second, 3);
    // The cut to 3 gave back 3 bytes, so 4 + 3 + 3 = 10 fills the store exactly, which is still a
    // success.
    EXPECT_TRUE(Write(second, "xyz"));
    EXPECT_EQ(Stored("b.txt"), "abcxyz");
    ASSERT_TRUE(rs::os::CloseFile(first));
    const auto emptied = rs::os::CreateOrEmptyFile("a.txt");
    // Creating a.txt again released its 4 bytes. Beside the 6 of b.txt there is room for "1234"
    // and not for one byte more.
    EXPECT_TRUE(Write(emptied, "1234"));
    EXPECT_FALSE(Write(emptied, "5"));
    EXPECT_TRUE(rs::os::CloseFile(emptied));
    EXPECT_TRUE(rs::os::CloseFile(second));
}

TEST_F(MemoryFiles, EmptyingTheStoreForgetsFilesAndOpenHandles) {
    const auto open = rs::os::CreateOrEmptyFile("a.txt");
    ASSERT_TRUE(Write(open, "bytes"));
    web::EmptyStore();
    EXPECT_EQ(web::StoredFile("a.txt"), nullptr);
    // The old handle must be dead after the store is emptied; otherwise a late write could bring
    // back a file that the store has forgotten.
    EXPECT_FALSE(Write(open, "more"));
    EXPECT_EQ(rs::os::LastErrorCode(), 6);
    const auto again = rs::os::CreateOrEmptyFile("a.txt");
    EXPECT_NE(again, kNoFile);
    EXPECT_TRUE(rs::os::CloseFile(again));
}

// Through the text file: a write that fails part-way leaves the whole
// 128-byte blocks, and the failure carries the full disk's code.
TEST_F(MemoryFiles, ATextFileOnAFullStoreKeepsItsWholeBlocks) {
    // Room for two blocks (256 bytes) and 44 bytes of the third. The 100 lines of 12 bytes each
    // come to 1200, so the limit is certain to be met inside the loop.
    web::LimitStoreTo(300);
    {
        rs::TextFile file;
        file.CreateText("a.txt");
        try {
            for (int line = 0; line < 100; ++line) {
                file.WriteText("0123456789");
                file.EndLine();
            }
            FAIL() << "the store was not full";
        } catch (const rs::EInOutError& failure) {
            EXPECT_EQ(failure.ErrorCode(), 112);
            EXPECT_EQ(failure.Message(), "I/O error 112");
        }
        // The failed write has also closed the file.
        EXPECT_FALSE(file.IsOpen());
    }
    std::string expected;
    for (int line = 0; line < 100; ++line) expected += "0123456789\r\n";
    // 256 bytes are 21 whole lines (252) and "0123" of the next: the cut goes by blocks, not by
    // lines. The 44 bytes that did fit are taken off again.
    EXPECT_EQ(Stored("a.txt"), expected.substr(0, 256));
}

TEST_F(MemoryFiles, TheDecimalSeparatorIsTheOneHandedIn) {
    // The text comes back unchanged, whether it has one byte, two bytes or none; judging whether
    // it can be used for reading numbers is left to the reader of the numbers.
    for (const std::string separator : {",", ".", "\xD9\xAB", ""}) {
        web::SetUserDecimalSeparator(separator);
        EXPECT_EQ(rs::os::UserDecimalSeparator(), separator);
    }
}

}  // namespace
