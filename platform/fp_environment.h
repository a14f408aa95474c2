// The floating-point environment of the program.
//
// The extended arithmetic of the core is software (platform/extended.h) and
// does not depend on this environment. What is left on the hardware, the
// double comparisons and the rounding of the tolerance's logarithm to an
// integer, runs with rounding to nearest and every condition masked: the
// failures that the program reports for overflow, division by zero and
// invalid operations are raised explicitly where they arise, never by a trap.
#pragma once

namespace rs {

// Rounding to nearest, every condition flag cleared; on x86 also the x87
// unit with a 64-bit significand and all conditions masked, for the
// logarithm that the tolerance's decimal count takes with it. Called once
// at start-up.
void SetProgramFloatingPointEnvironment();

}  // namespace rs
