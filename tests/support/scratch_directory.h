// A fresh, empty working directory for one test: created (for its owner
// only) and entered in SetUp, left and removed in TearDown. The same on every
// system: std::filesystem and a name drawn at random, made by this test
// alone because creating a directory that is already there fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "files.h"

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        directory_ = CreateFreshDirectory();
        ASSERT_FALSE(directory_.empty()) << "no fresh directory under " << std::filesystem::temp_directory_path();
        std::filesystem::current_path(directory_);
    }

    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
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
    // riemann-test-XXXXXXXXXXXX under the temporary folder, readable and
    // writable by its owner alone; empty when none could be made.
    static std::filesystem::path CreateFreshDirectory() {
        std::random_device randomBits;
        for (int attempt = 0; attempt < 100; ++attempt) {
            char name[32];
            std::snprintf(name, sizeof name, "riemann-test-%06x%06x", randomBits() & 0xFFFFFF, randomBits() & 0xFFFFFF);
            const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
            std::error_code error;
            if (!std::filesystem::create_directory(candidate, error)) continue;  // taken, or not possible
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
            if (!error) return candidate;
            std::filesystem::remove(candidate, error);
        }
        return {};
    }

    std::filesystem::path previous_;
};
