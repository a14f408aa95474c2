// The application title, derived from the running executable's path: the
// file name after the last folder separator, cut before its first '.', every
// character after the first in lower case. It is the caption of the failure
// box.
#pragma once

#include <string>
#include <string_view>

namespace rs {

// The part of the path that becomes the title, before any case is changed:
// the file name after the last of the separators, cut before its first '.'.
// Works on any character type, so that a toolkit with its own strings and
// case rules (UTF-16 in Qt) takes the same part of the path.
template <class Char>
std::basic_string_view<Char> ApplicationTitleStem(std::basic_string_view<Char> path,
                                                  std::basic_string_view<Char> separators) {
    const std::size_t separator = path.find_last_of(separators);
    std::basic_string_view<Char> name = separator == path.npos ? path : path.substr(separator + 1);
    return name.substr(0, name.find(Char('.')));
}

// The title for single-byte characters of the system's code page: only the
// ASCII letters have a case that is changed. Both the backslash and the
// slash separate folders.
std::string ApplicationTitleFromPath(std::string_view executablePath);

}  // namespace rs
