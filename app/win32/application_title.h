// The application title, derived from the running executable's path.
#pragma once

#include <string>

namespace rs {

// The file name after the last backslash (or slash), cut before its first
// '.', every character after the first in lower case: "C:\\Apps\\SERIES.V2.EXE"
// gives "Series".
std::string ApplicationTitleFromPath(const std::string& executablePath);

}  // namespace rs
