// Failures of the text file that the Linux file system makes: permissions,
// a FIFO, a full device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "output/text_file.h"
#include "platform/failures.h"
#include "text_file_failures.h"

namespace {

using rs::test::CreateFailureCode;
using rs::test::TextFileTest;

TEST_F(TextFileTest, CreateFailuresCarryTheirCodes) {
    std::filesystem::create_directory("a directory");
    WriteFile("read-only", "keep");
    // Root privileges bypass the mode, so the expected 5 needs an ordinary user.
    chmod("read-only", 0444);
    EXPECT_EQ(CreateFailureCode("missing/out.txt"), 3);
    EXPECT_EQ(CreateFailureCode(""), 3);
    EXPECT_EQ(CreateFailureCode("a directory"), 5);
    EXPECT_EQ(CreateFailureCode("read-only"), 5);
    // The refused create must not have truncated the file.
    EXPECT_EQ(ReadFile("read-only"), "keep");
    // The usual Linux limit for a name is 255 bytes.
    EXPECT_EQ(CreateFailureCode(std::string(300, 'n')), 206);
    EXPECT_EQ(CreateFailureCode("fine.txt"), 0);
}

TEST_F(TextFileTest, AFifoWithoutAReaderFailsInsteadOfHanging) {
    ASSERT_EQ(mkfifo("fifo", 0666), 0);
    // A blocking open for writing would wait here until some reader opened the FIFO.
    EXPECT_EQ(CreateFailureCode("fifo"), 21);
}

TEST_F(TextFileTest, WriteFailureOnAFullDeviceCarriesCode112) {
    std::filesystem::create_symlink("/dev/full", "full");
    rs::TextFile file;
    file.CreateText("full");
    // These 127 characters must pass; the 128th must make the text reach the device, where writes
    // fail for lack of space.
    file.WriteText(std::string(127, 'f'));
    try {
        file.WriteText("f");
        ADD_FAILURE() << "no failure";
    } catch (const rs::EInOutError& failure) {
        EXPECT_EQ(failure.ErrorCode(), 112);
        EXPECT_EQ(failure.Message(), "I/O error 112");
    }
    EXPECT_FALSE(file.IsOpen());

    // Text too short to be written earlier fails only in CloseText, which must still leave the
    // file closed.
    rs::TextFile atClose;
    atClose.CreateText("full");
    atClose.WriteText("short");
    EXPECT_THROW(atClose.CloseText(), rs::EInOutError);
    EXPECT_FALSE(atClose.IsOpen());
}

}  // namespace
