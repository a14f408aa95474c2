// The floating-point environment of the program.
//
// The core's extended arithmetic is software (platform/arithmetic/) and its
// remaining double operations are comparisons and negations, so no result
// of the core depends on the hardware's settings; the failures that the
// program reports for overflow, division by zero and invalid operations are
// raised explicitly where they arise, never by a trap.
#pragma once

namespace rs {

// Rounding to nearest and every condition flag cleared: the state of a fresh
// process, whatever the program was started with, for the libraries that
// the program calls. Called once at start-up.
void SetProgramFloatingPointEnvironment();

}  // namespace rs
