// The term table bit for bit. Each entry is 1/i formed in the extended
// format and then rounded to double; the two roundings put 41 entries one
// unit away from the double nearest to 1/i, which is what a table formed
// with a wider or a narrower quotient would get wrong.
#include "calc/term_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bit_digest.h"

namespace rs {
namespace {

using test::BitsOf;

TEST(TermTable, EveryEntryHasItsFixedBits) {
    const std::vector<double> table = BuildTermTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kTableSize + 1));
    test::BitDigest digest;
    for (int i = 1; i <= kTableSize; ++i) digest.Add(table[i]);
    EXPECT_EQ(digest.Value(), 0x63F9C62E4CF5821Du);
}

struct EntryCase {
    int index;
    std::uint64_t bits;
};

const EntryCase kChosenEntries[] = {
    {1, 0x3FF0000000000000},      {2, 0xBFE0000000000000},     {3, 0x3FD5555555555555},     {7, 0x3FC2492492492492},
    {10, 0xBFB999999999999A},     {49, 0x3F94E5E0A72F0539},    {99, 0x3F84AFD6A052BF5B},    {100, 0xBF847AE147AE147B},
    {1000, 0xBF50624DD2F1A9FC},   {33333, 0x3EFF7524EB0A8397}, {65536, 0xBEF0000000000000}, {99999, 0x3EE4F8C3475C57BA},
    {100000, 0xBEE4F8B588E368F1},
};

TEST(TermTable, ChosenEntriesHaveTheirBits) {
    const std::vector<double> table = BuildTermTable();
    for (const EntryCase& c : kChosenEntries) EXPECT_EQ(BitsOf(table[c.index]), c.bits) << "entry " << c.index;
}

// The entries where the double rounding differs from the correctly rounded
// double quotient, which every IEEE processor divides the same way.
TEST(TermTable, ExactlyTheseEntriesAreOneUnitOffTheNearestDouble) {
    const std::vector<int> expected = {
        2731,  4623,  5462,  5607,  5963,  6147,  9246,  10924, 11214, 11926, 12294, 18492, 21848, 22428,
        23852, 24588, 28757, 34469, 36984, 42295, 43696, 44856, 47704, 49176, 54287, 57514, 58137, 58199,
        68938, 73968, 78787, 84590, 85431, 86171, 87392, 89712, 94643, 95408, 95919, 98352, 99187,
    };
    const std::vector<double> table = BuildTermTable();
    std::vector<int> off;
    for (int i = 1; i <= kTableSize; ++i) {
        volatile double divisor = i;  // divided at run time, in double
        const double nearest = (i % 2 == 0 ? -1.0 : 1.0) / divisor;
        if (BitsOf(table[i]) != BitsOf(nearest)) {
            off.push_back(i);
            const std::uint64_t distance = BitsOf(table[i]) > BitsOf(nearest) ? BitsOf(table[i]) - BitsOf(nearest)
                                                                              : BitsOf(nearest) - BitsOf(table[i]);
            EXPECT_EQ(distance, 1u) << "entry " << i;
        }
    }
    EXPECT_EQ(off, expected);
}

}  // namespace
}  // namespace rs
