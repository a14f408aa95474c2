// The decimal text of an integer, as the documents write it: a minus in front
// of a negative value, no blanks and no leading zeros.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rs {

inline constexpr std::size_t kLongestInteger = 11;  // a sign and ten digits

// Writes the text of value at text (room for kLongestInteger characters)
// and returns its length.
std::size_t FormatInteger(std::int32_t value, char* text);

}  // namespace rs
