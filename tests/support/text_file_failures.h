// The text file's tests in a scratch directory, and the failure code of
// creating one: shared by the tests that run on every system and those of
// one system's file failures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "output/text_file.h"
#include "platform/error_codes.h"
#include "platform/failures.h"
#include "scratch_directory.h"

namespace rs::test {

class TextFileTest : public ScratchDirectory {};

// Creates the file and closes it again: 0, or the code of the failure, whose
// message must be the one of its code and which must leave the file closed.
inline int CreateFailureCode(const std::string& name) {
    TextFile file;
    try {
        file.CreateText(name);
    } catch (const EInOutError& failure) {
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(failure.Message(), InOutErrorMessage(failure.ErrorCode()));
        return failure.ErrorCode();
    }
    file.CloseText();
    return 0;
}

}  // namespace rs::test
