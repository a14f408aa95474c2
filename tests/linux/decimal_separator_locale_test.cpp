// The decimal separator from the user's locale, as set in the environment:
// the C library's locales, compiled for the tests (LOCPATH).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/number_reading.h"
#include "number_reading_expectations.h"
#include "platform/decimal_separator.h"
#include "test_locales.h"

namespace rs {
namespace {

using test::ExpectFails;
using test::ExpectReadsAs;
using test::Failure;

const char kCommaLocale[] = "de_DE.UTF-8";
const char kOtherCommaLocale[] = "pl_PL.UTF-8";
const char kPointLocale[] = "en_US.UTF-8";
const char kMultibyteLocale[] = "ps_AF.UTF-8";  // U+066B ARABIC DECIMAL SEPARATOR
const char kMissingLocale[] = "xx_NOWHERE.UTF-8";

class DecimalSeparatorLocaleTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        savedSeparator_ = DecimalSeparator();
    }

    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        SetDecimalSeparator(savedSeparator_);
    }

    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

    static void SetLocaleVariables(const char* all, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }

    // Fails the test, naming the locale and how to make it, when a locale
    // the test needs is missing or does not have the separator the test
    // relies on.
    static void RequireLocales() {
        for (const char* name : {kCommaLocale, kOtherCommaLocale, kPointLocale, kMultibyteLocale}) {
            const std::string problem = testsupport::TestLocaleProblem(name);
            ASSERT_TRUE(problem.empty()) << problem;
        }
        ASSERT_GT(testsupport::LocaleDecimalSeparator(kMultibyteLocale)->size(), 1u)
            << kMultibyteLocale << " has a one-byte separator";
        ASSERT_FALSE(testsupport::LocaleDecimalSeparator(kMissingLocale).has_value())
            << kMissingLocale << " should not exist";
    }

private:
    std::vector<std::optional<std::string>> saved_;
    char savedSeparator_ = '.';
};

TEST_F(DecimalSeparatorLocaleTest, TakesTheSeparatorFromTheUsersLocale) {
    ASSERT_NO_FATAL_FAILURE(RequireLocales());
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        char expected;
    } cases[] = {
        {kCommaLocale, nullptr, nullptr, ','},
        {kOtherCommaLocale, nullptr, nullptr, ','},
        {kPointLocale, nullptr, nullptr, '.'},
        {kMultibyteLocale, nullptr, nullptr, '.'},  // more than one byte: the point
        {kMissingLocale, nullptr, nullptr, '.'},    // cannot be loaded: the point
        {nullptr, nullptr, nullptr, '.'},           // the C locale
        {"C", nullptr, nullptr, '.'},
        // LC_ALL over LC_NUMERIC over LANG.
        {kPointLocale, kCommaLocale, kCommaLocale, '.'},
        {kCommaLocale, kPointLocale, kPointLocale, ','},
        {kMissingLocale, kCommaLocale, kCommaLocale, '.'},
        {nullptr, kCommaLocale, kPointLocale, ','},
        {nullptr, kPointLocale, kCommaLocale, '.'},
        {nullptr, kMultibyteLocale, kCommaLocale, '.'},
        {nullptr, nullptr, kCommaLocale, ','},
        {nullptr, nullptr, kOtherCommaLocale, ','},
        {nullptr, nullptr, kPointLocale, '.'},
        // An empty variable counts as not set.
        {"", kCommaLocale, kPointLocale, ','},
        {"", "", kCommaLocale, ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + (c.all ? c.all : "(unset)") +
                     " LC_NUMERIC=" + (c.numeric ? c.numeric : "(unset)") + " LANG=" + (c.lang ? c.lang : "(unset)"));
        SetLocaleVariables(c.all, c.numeric, c.lang);
        SetDecimalSeparator('#');  // so that a separator left unset shows
        LoadDecimalSeparator();
        EXPECT_EQ(DecimalSeparator(), c.expected);
    }
}

TEST_F(DecimalSeparatorLocaleTest, ReadingFollowsTheSeparatorLoadedLast) {
    ASSERT_NO_FATAL_FAILURE(RequireLocales());
    SetLocaleVariables(kCommaLocale, nullptr, nullptr);
    LoadDecimalSeparator();
    ExpectReadsAs("0,001", 0x1.0624dd2f1a9fcp-10);
    ExpectFails("0.001", Failure::kNotANumber);

    // A change of the user's settings, read again.
    SetLocaleVariables(kPointLocale, nullptr, nullptr);
    LoadDecimalSeparator();
    ExpectFails("1,618033989", Failure::kNotANumber);
    ExpectReadsAs("1.618033989", 0x1.9e3779ba9248dp+0);

    SetLocaleVariables(kMultibyteLocale, nullptr, nullptr);
    LoadDecimalSeparator();
    ExpectReadsAs("0.5", 0.5);
    ExpectFails(
        "0\xD9\xAB"
        "5",
        Failure::kNotANumber);
}

}  // namespace
}  // namespace rs
