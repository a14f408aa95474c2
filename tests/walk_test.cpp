// The walk bit for bit: the running sum after every term of a set of walks,
// as one digest per walk, with the final sum and one sum from the middle.
// The sums are each rounded to double after an extended addition and
// compared with an extended distance, so a port with another intermediate
// format drifts from them within a few terms.
#include "calc/walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bit_digest.h"
#include "calc/term_table.h"

namespace rs {
namespace {

using test::BitsOf;

class RecordedSteps final : public WalkSteps {
public:
    void PositiveTerm(std::int32_t index, double runningSum) override { Record(index, runningSum, true); }
    void NegativeTerm(std::int32_t index, double runningSum) override { Record(index, runningSum, false); }

    std::uint64_t Digest() const { return digest_.Value(); }
    const std::vector<double>& Sums() const { return sums_; }
    bool IndicesInOrder() const { return indicesInOrder_; }

private:
    void Record(std::int32_t index, double runningSum, bool positive) {
        std::int32_t& next = positive ? nextPositive_ : nextNegative_;
        if (index != next) indicesInOrder_ = false;
        next += 2;
        digest_.Add(runningSum);
        sums_.push_back(runningSum);
    }

    test::BitDigest digest_;
    std::vector<double> sums_;
    std::int32_t nextPositive_ = 1;
    std::int32_t nextNegative_ = 2;
    bool indicesInOrder_ = true;
};

struct WalkCase {
    const char* name;
    double target;
    double tolerance;
    std::int32_t termCount;
    std::uint64_t digest;     // of the running sum after each term
    std::uint64_t finalSum;   // bits
    std::uint64_t middleSum;  // bits of the sum after term count / 2 terms
};

const WalkCase kWalks[] = {
    {"WorstCase", 0x1p-1, 0x1.c25c268497682p-44, 83971, 0xF919FD945199A1BD, 0x3FDFFFE34F7F717F, 0x3FDFFFE21DE6B257},
    {"GoldenRatio", 0x1.9e3779ba9248dp+0, 0x1.0624dd2f1a9fcp-10, 19, 0xD65E54E7EE50D69A, 0x3FF9E3DD040181E8,
     0x3FF94A3C571BB0B3},
    {"ZeroTarget", 0x0p+0, 0x1.3333333333333p-2, 6, 0x9C7F46300DA365A6, 0xBFA5555555555554, 0x3FD0000000000000},
    {"Three", 0x1.8p+1, 0x1.4f8b588e368f1p-17, 765, 0xCEA28A1C1ADBD78B, 0x400800043FC9DCDF, 0x400745569B1D363E},
    {"LnTwoRunsOutOfTerms", 0x1.62e42fefa39efp-1, 0x1.203af9ee75616p-50, 99990, 0xE86553A4C4F7CE27, 0x3FE62E4D7B9D295E,
     0x3FE62E57F82B7855},
    {"TinyTarget", 0x1.56e1fc2f8f359p-997, 0x1.b7cdfd9d7bdbbp-34, 62495, 0x3557F06CD228F2F3, 0x3ED4F94CBBA2D7BA,
     0x3EFF757082F48A7A},
    {"LargeTargetRunsOutOfTerms", 0x1.9p+3, 0x1.0624dd2f1a9fcp-10, 49996, 0x38F352BC40696C00, 0x401990FE0EBD049D,
     0x40182E1C7DF3F69C},
    {"Tenth", 0x1.999999999999ap-4, 0x1.70ef54646d497p-57, 65262, 0xDC9EE0F2FB3C9C83, 0x3FB999417697674A,
     0x3FB99DE0481B12A8},
    {"Pi", 0x1.921fb54442d18p+1, 0x1.19799812dea11p-40, 50369, 0x5F407BC84D37D6B1, 0x400921D8FF06A8CF,
     0x40091DC35412999B},
};

class WalkBits : public testing::TestWithParam<WalkCase> {
protected:
    static void SetUpTestSuite() { table_ = new std::vector<double>(BuildTermTable()); }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    static const std::vector<double>* table_;
};
const std::vector<double>* WalkBits::table_ = nullptr;

TEST_P(WalkBits, EveryRunningSumHasItsFixedBits) {
    const WalkCase& c = GetParam();
    RecordedSteps steps;
    const WalkResult result = WalkRearrangement(*table_, c.target, c.tolerance, steps);
    EXPECT_EQ(result.termCount, c.termCount);
    ASSERT_EQ(steps.Sums().size(), static_cast<std::size_t>(c.termCount - 1));  // one term fewer than the count
    EXPECT_TRUE(steps.IndicesInOrder());
    EXPECT_EQ(steps.Digest(), c.digest);
    EXPECT_EQ(BitsOf(result.runningSum), c.finalSum);
    EXPECT_EQ(BitsOf(steps.Sums().back()), c.finalSum);
    EXPECT_EQ(BitsOf(steps.Sums()[steps.Sums().size() / 2]), c.middleSum);
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkBits, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rs
