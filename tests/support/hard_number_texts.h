// Typed texts on which a reader that is off by one rounding shows: long digit
// strings that are not exact in 64 bits, digits next to the halfway points
// of doubles, and scales near the ends of the double and extended ranges and
// at the steps of the power-of-ten scaling (multiples of 32 and 512).
#pragma once

#include <string>
#include <vector>

#include "bit_digest.h"

namespace rs::test {

inline std::string HardNumberText(SplitMix64& random) {
    std::string text;
    if (random.Below(4) == 0) text += '-';
    const int digits = 1 + random.Below(random.Below(2) ? 21 : 45);
    const int point = random.Below(digits + 1);
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += ',';
        // Runs of 9s and 0s, and a 5 followed by zeros, sit next to halfway points.
        const int kind = random.Below(8);
        const char digit = kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + random.Below(10));
        text += (i == 0 && digit == '0') ? '1' : digit;
    }
    if (random.Below(6) == 0) {
        text += '5';
        text += std::string(static_cast<std::size_t>(random.Below(25)), '0');
        text += random.Below(2) ? "1" : "";
    }
    static const int kScales[] = {0,    22,   23,  27,  28,  31,   32,    33,    300,   308,   309,   -300, -308, -320,
                                  -324, -330, 511, 512, 513, -512, -1024, -4900, -4940, -4951, -4960, 4900, 4931, 4932};
    int exponent;
    switch (random.Below(6)) {
        case 0:
        case 1: exponent = kScales[random.Below(sizeof kScales / sizeof kScales[0])] + random.Below(5) - 2; break;
        case 5: exponent = random.Below(9861) - 4930; break;
        default: exponent = random.Below(701) - 350; break;
    }
    if (exponent != 0) {
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}

inline std::vector<std::string> HardNumberTexts(int count) {
    SplitMix64 random(20261216);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) texts.push_back(HardNumberText(random));
    return texts;
}

}  // namespace rs::test
