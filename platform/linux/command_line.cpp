// The command line on Linux: the arguments are the bytes that were typed,
// and standard error takes bytes.
#include "platform/command_line.h"

#include <cstdio>

namespace rs::os {

void TakeTypedArguments(int& /*argc*/, char**& /*argv*/) {}

void WriteToStandardError(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace rs::os
