// What the command-line front end needs of the system beyond the files: its
// arguments as they were typed, and a way to show a text that holds them.
// Implemented for Linux and Windows (platform/linux/, platform/windows/);
// the browser has no command line.
#pragma once

#include <string>

namespace rs::os {

// Puts in place of argc and argv the program's arguments exactly as they
// were typed, each in UTF-8. On Linux they are already that, and stay as they
// are. On Windows they are read again from the wide command line: the narrow
// arguments of the C runtime have been through the system's code page, which
// turns what it lacks into look-alikes (a fullwidth digit into an ASCII one)
// or into "?". The texts live as long as the process.
void TakeTypedArguments(int& argc, char**& argv);

// Writes a UTF-8 text on standard error. On a Windows console it is written
// as characters, so that the console shows what was typed whatever its code
// page; anywhere else (a pipe, a file, a Linux terminal) the bytes go as
// they are.
void WriteToStandardError(const std::string& text);

}  // namespace rs::os
