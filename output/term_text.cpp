/*
 * Lays out a term's text in one buffer, either whole or by counting its digits up in place, which
 * leaves the words behind them untouched.
 */
#include "output/term_text.h"

#include <cstring>

namespace rs {

TermText::TermText(std::string_view before, std::string_view after)
    : afterLength_(after.size()), indexBegin_(before.size()) {
    std::memcpy(text_, before.data(), before.size());
    std::memcpy(after_, after.data(), after.size());
}

void TermText::WriteWhole(std::int32_t index) {
    indexEnd_ = indexBegin_ + FormatInteger(index, text_ + indexBegin_);
    // The number of digits decides where these words start, so they are copied again.
    std::memcpy(text_ + indexEnd_, after_, afterLength_);
}

// The digits counted up by two from the last one on, through every carry.
bool TermText::CarryUpByTwo() {
    int carry = 2;
    for (char* digit = text_ + indexEnd_; digit != text_ + indexBegin_;) {
        --digit;
        const int sum = *digit - '0' + carry;
        if (sum < 10) {
            *digit = static_cast<char>('0' + sum);
            return true;
        }
        *digit = static_cast<char>('0' + sum - 10);
        carry = 1;
    }
    // 99 has become 01 here, so the caller must write the index whole.
    return false;
}

}  // namespace rs
