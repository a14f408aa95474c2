// The text of one kind of term: an index between fixed words, as in
// "{1 \over 12345}+".
//
// The walk takes each side's indices in steps of two, so the text is kept
// from one term to the next and, when the index is the last one plus two,
// only its digits are counted up in place; any other index is written out
// whole. A document holds up to a hundred thousand terms, and writing each
// index digit by digit was a third of the instructions of the longest run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "output/integer_text.h"

namespace rs {

class TermText {
public:
    static constexpr std::size_t kLongestWords = 24;
    // The storage of the text: both words and the longest integer, rounded
    // up so that a writer may copy the storage whole.
    static constexpr std::size_t kRoom = 64;
    static_assert(2 * kLongestWords + kLongestInteger <= kRoom);

    // The words before and after the index, string literals of at most
    // kLongestWords characters each.
    template <std::size_t BeforeSize, std::size_t AfterSize>
    TermText(const char (&before)[BeforeSize], const char (&after)[AfterSize])
        : TermText(std::string_view(before, BeforeSize - 1), std::string_view(after, AfterSize - 1)) {
        static_assert(BeforeSize - 1 <= kLongestWords && AfterSize - 1 <= kLongestWords, "words too long");
    }

    // The text of the term with this index; valid until the next call.
    std::string_view For(std::int32_t index) {
        // Only a text that shows an index (not a negative one, whose magnitude
        // would go down) can be counted up.
        const bool next = index_ >= 0 && index == index_ + 2;
        if (!next || !CountUpByTwo()) WriteWhole(index);
        index_ = index;
        return {text_, indexEnd_ + afterLength_};
    }

    // The storage, with the text of the last For at its start.
    const char (&Room() const)[kRoom] { return text_; }

private:
    TermText(std::string_view before, std::string_view after);

    void WriteWhole(std::int32_t index);
    // Adds two to the digits in place. Returns false when the carry runs out
    // of the top digit (99 + 2): the text gets longer and is written out
    // whole. Four times in five the last digit takes the two without a carry.
    bool CountUpByTwo() {
        char& last = text_[indexEnd_ - 1];  // a text that shows an index has a digit
        if (last >= '8') return CarryUpByTwo();
        last = static_cast<char>(last + 2);
        return true;
    }
    bool CarryUpByTwo();

    char text_[kRoom] = {};
    char after_[kLongestWords];
    std::size_t afterLength_;
    std::size_t indexBegin_;
    std::size_t indexEnd_ = 0;
    std::int64_t index_ = -1;  // the index the text shows; -1 before the first
};

}  // namespace rs
