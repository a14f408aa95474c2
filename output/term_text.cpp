#include "output/term_text.h"

#include <cstring>

namespace rs {

TermText::TermText(std::string_view before, std::string_view after)
    : afterLength_(after.size()), indexBegin_(before.size()) {
    std::memcpy(text_, before.data(), before.size());
    std::memcpy(after_, after.data(), after.size());
}

std::string_view TermText::For(std::int32_t index) {
    // Only a text that shows an index (not a negative one, whose magnitude
    // would go down) can be counted up.
    const bool next = index_ >= 0 && index == index_ + 2;
    if (!next || !CountUpByTwo()) WriteWhole(index);
    index_ = index;
    return {text_, indexEnd_ + afterLength_};
}

void TermText::WriteWhole(std::int32_t index) {
    indexEnd_ = indexBegin_ + FormatInteger(index, text_ + indexBegin_);
    std::memcpy(text_ + indexEnd_, after_, afterLength_);
}

// Adds two to the digits in place. Returns false when the carry runs out of
// the top digit (99 + 2): the text gets longer and is written out whole.
bool TermText::CountUpByTwo() {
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
    return false;
}

}  // namespace rs
