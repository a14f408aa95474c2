// The floating-point environment of the program.
//
// Intermediate results carry a 64-bit significand (x87 extended), rounding is
// to nearest with ties to even, and every hardware condition is masked: the
// failures that the program reports for overflow, division by zero and
// invalid operations are raised explicitly where they arise, never by a trap.
#pragma once

#include <cstdint>

namespace rs {

// The x87 control word of the program: all conditions masked, 64-bit
// significand, rounding to nearest.
inline constexpr std::uint16_t kProgramControlWord = 0x037F;

// Puts the x87 unit and the SSE unit into the program's environment and
// clears every condition flag. Called once at start-up.
void SetProgramFloatingPointEnvironment();

// The current x87 control word and SSE control/status register.
std::uint16_t CurrentX87ControlWord();
std::uint32_t CurrentMxcsr();

// Saves the caller's control settings, clears the condition flags and sets
// the given x87 control word; on destruction clears the flags again and
// restores the saved settings, so nothing done inside leaves a flag behind.
class QuietFloatingPointScope {
public:
    explicit QuietFloatingPointScope(std::uint16_t x87ControlWord = kProgramControlWord);
    ~QuietFloatingPointScope();
    QuietFloatingPointScope(const QuietFloatingPointScope&) = delete;
    QuietFloatingPointScope& operator=(const QuietFloatingPointScope&) = delete;

private:
    std::uint16_t savedX87ControlWord_;
    std::uint32_t savedMxcsr_;
};

}  // namespace rs
