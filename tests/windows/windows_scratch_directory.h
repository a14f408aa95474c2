// A fresh directory under the temporary folder, the current directory for
// one test's duration (the Windows counterpart of tests/support's
// ScratchDirectory, which needs mkdtemp).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// SetUp remembers the current directory and moves into a newly made one, so relative names given
// to ReadAll and WriteAll land there; TearDown moves back and deletes it.
class WindowsScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        directory_ = std::filesystem::temp_directory_path() /
                     ("riemann-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so leftovers of an earlier run are cleared first.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        std::filesystem::current_path(directory_);
    }

    void TearDown() override {
        // Windows does not remove a process's current directory, so leaving it comes first.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // A missing file reads as an empty string; binary mode keeps CR LF pairs intact.
    static std::string ReadAll(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void WriteAll(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
    }

    std::filesystem::path directory_;

private:
    std::filesystem::path previous_;
};
