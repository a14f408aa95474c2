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

    // The words before and after the index, string literals of at most
    // kLongestWords characters each.
    template <std::size_t BeforeSize, std::size_t AfterSize>
    TermText(const char (&before)[BeforeSize], const char (&after)[AfterSize])
        : TermText(std::string_view(before, BeforeSize - 1), std::string_view(after, AfterSize - 1)) {
        static_assert(BeforeSize - 1 <= kLongestWords && AfterSize - 1 <= kLongestWords, "words too long");
    }

    // The text of the term with this index; valid until the next call.
    std::string_view For(std::int32_t index);

private:
    TermText(std::string_view before, std::string_view after);

    void WriteWhole(std::int32_t index);
    bool CountUpByTwo();

    char text_[2 * kLongestWords + kLongestInteger];
    char after_[kLongestWords];
    std::size_t afterLength_;
    std::size_t indexBegin_;
    std::size_t indexEnd_ = 0;
    std::int64_t index_ = -1;  // the index the text shows; -1 before the first
};

}  // namespace rs
