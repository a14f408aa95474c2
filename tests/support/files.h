// Whole files as strings of bytes.
#pragma once

#include <string>

namespace testsupport {

// The bytes of a file, or the empty string when it cannot be opened.
std::string ReadWholeFile(const std::string& path);

}  // namespace testsupport
