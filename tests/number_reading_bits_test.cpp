// The reader's results bit for bit, on every processor. The reading is a
// fixed sequence of extended roundings, not a correctly rounded conversion,
// so a port with another intermediate format or another power-of-ten table
// reads some texts one unit differently; these tables would show it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bit_digest.h"
#include "calc/number_reading.h"
#include "hard_number_texts.h"
#include "platform/failures.h"

namespace rs {
namespace {

using test::BitsOf;

struct BitsCase {
    const char* text;
    std::uint64_t bits;
};

const BitsCase kChosenTexts[] = {
    {"1,618033989", 0x3FF9E3779BA9248D},
    {"0,001", 0x3F50624DD2F1A9FC},
    {"0,1", 0x3FB999999999999A},
    {"0,3", 0x3FD3333333333333},
    {"1E23", 0x44B52D02C7E14AF6},
    {"8,589973e9", 0x42000004B0400000},
    {"9007199254740993", 0x4340000000000000},
    {"123456789012345678901234567890", 0x45F8EE90FF6C373E},
    {"1,00000000000000011102230246251565404236316680908203125", 0x3FF0000000000001},
    {"0,000000000000000000001234567890123456789", 0x3B97520105BBFFFB},
    {"2,2250738585072011E-308", 0x000FFFFFFFFFFFFF},
    {"1,7976931348623157E308", 0x7FEFFFFFFFFFFFFF},
    {"1,7976931348623158E308", 0x7FEFFFFFFFFFFFFF},
    {"2,4703282292062327E-324", 0x0000000000000000},
    {"2,4703282292062328E-324", 0x0000000000000001},
    {"5E-324", 0x0000000000000001},
    {"1E-320", 0x00000000000007E8},
    {"1E-4950", 0x0000000000000000},
    // Texts that the rounded steps read one unit away from the correctly
    // rounded conversion.
    {",19049694670950000001E6", 0x4107410792DC6E2A},
    {"2039067014402954709439,98966926108507761E234", 0x74F161F32E69C3AC},
    {"-177,99816500000001E-244", 0x8DBE626E42828E65},
    {"-200618,00010E-299", 0x82F48024762E8C96},
    {"829E102", 0x55B7221A79CDD1D8},
    {"-,16E128", 0xDA57A2ECC414A040},
    {"5340709500055239267,47E24", 0x48CEA777A1858044},
};

TEST(NumberReadingBits, ChosenTextsReadAsTheirFixedBits) {
    SetDecimalSeparator(',');
    for (const BitsCase& c : kChosenTexts) EXPECT_EQ(BitsOf(ReadTypedNumber(c.text)), c.bits) << c.text;
}

// 20000 generated hard texts (tests/support/hard_number_texts.h): every value's bits,
// an overflow or a conversion failure, all in one digest.
TEST(NumberReadingBits, HardTextsReadAsTheirFixedDigest) {
    SetDecimalSeparator(',');
    test::BitDigest digest;
    int values = 0, overflows = 0, notNumbers = 0;
    for (const std::string& text : test::HardNumberTexts(20000)) {
        try {
            digest.Add(BitsOf(ReadTypedNumber(text)));
            ++values;
        } catch (const EOverflow&) {
            digest.Add(std::uint64_t{1});
            ++overflows;
        } catch (const EConvertError&) {
            digest.Add(std::uint64_t{2});
            ++notNumbers;
        }
    }
    EXPECT_EQ(values, 15701);
    EXPECT_EQ(overflows, 3881);
    EXPECT_EQ(notNumbers, 418);
    EXPECT_EQ(digest.Value(), 0x8813F636916BEE3Au);
}

}  // namespace
}  // namespace rs
