// A fresh, empty working directory for one test: created and entered in
// SetUp, left and removed in TearDown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files.h"

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "riemann-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::filesystem::current_path(directory_);
    }

    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(directory_, ignored);
    }

public:
    static std::string ReadFile(const std::string& name) { return testsupport::ReadWholeFile(name); }

    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
    }

    static long long FileSize(const std::string& name) {
        std::error_code error;
        const auto size = std::filesystem::file_size(name, error);
        return error ? -1 : static_cast<long long>(size);
    }

protected:
    std::filesystem::path directory_;

private:
    std::filesystem::path previous_;
};
