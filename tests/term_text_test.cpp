// The text of a term, counted up in place from one index to the next: every
// text must be the one written out whole, whatever the order of the indices.
#include "output/term_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "table_rows.h"

namespace rs {
namespace {

const char kBefore[] = "\\left(- {1 \\over ";
const char kAfter[] = "}\\right)+";

std::string Whole(std::int32_t index) { return kBefore + std::to_string(index) + kAfter; }

// Every index a walk can take, on either side, in the walk's order.
TEST(TermText, EveryIndexOfBothSidesInTurn) {
    for (const std::int32_t first : {1, 2}) {
        SCOPED_TRACE(first);
        TermText text(kBefore, kAfter);
        for (std::int32_t index = first; index <= 100001; index += 2) {
            ASSERT_EQ(text.For(index), Whole(index)) << index;
        }
    }
}

struct SequenceCase {
    const char* name;
    std::vector<std::int32_t> indices;
};

const SequenceCase kSequences[] = {
    // The carry runs through every digit and out of the top one.
    {"CarryOutOfTheTopDigit", {7, 9, 11, 97, 99, 101, 9997, 9999, 10001}},
    // After a longer text a shorter one: nothing of the longer may stay.
    {"LongerThenShorter", {99999, 100001, 3, 5}},
    {"SameIndexTwice", {5, 5, 7}},
    {"Downwards", {11, 9, 7}},
    {"StepsOtherThanTwo", {3, 7, 8, 9, 11}},
    {"Zero", {0, 2, 4}},
    // A negative index counted up by two has a smaller magnitude.
    {"NegativeIndices", {-3, -1, 1, 3, -11, -9}},
    {"Extremes", {INT_MIN, INT_MIN + 2, INT_MAX - 2, INT_MAX, INT_MIN}},
};

using testsupport::PrintTo;

class TermTextSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(TermTextSequence, EachTextIsTheWholeOne) {
    TermText text(kBefore, kAfter);
    for (const std::int32_t index : GetParam().indices) EXPECT_EQ(text.For(index), Whole(index)) << index;
}

INSTANTIATE_TEST_SUITE_P(Orders, TermTextSequence, testing::ValuesIn(kSequences), testsupport::RowName{});

TEST(TermText, EmptyWords) {
    TermText text("", "");
    EXPECT_EQ(text.For(8), "8");
    EXPECT_EQ(text.For(10), "10");
    EXPECT_EQ(text.For(-2147483647 - 1), "-2147483648");
}

}  // namespace
}  // namespace rs
