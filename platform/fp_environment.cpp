#include "platform/fp_environment.h"

#include "platform/extended.h"

namespace rs {
namespace {

// MXCSR with every condition masked, rounding to nearest, no flush to zero.
constexpr std::uint32_t kProgramMxcsr = 0x1F80;
constexpr std::uint32_t kMxcsrFlagBits = 0x3F;

void SetX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }
void ClearX87Flags() { asm volatile("fnclex"); }
void SetMxcsr(std::uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value)); }

}  // namespace

std::uint16_t CurrentX87ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t CurrentMxcsr() {
    std::uint32_t value;
    asm volatile("stmxcsr %0" : "=m"(value));
    return value;
}

void SetProgramFloatingPointEnvironment() {
    ClearX87Flags();
    SetX87ControlWord(kProgramControlWord);
    SetMxcsr(kProgramMxcsr);
}

QuietFloatingPointScope::QuietFloatingPointScope(std::uint16_t x87ControlWord)
    : savedX87ControlWord_(CurrentX87ControlWord()), savedMxcsr_(CurrentMxcsr()) {
    ClearX87Flags();
    SetMxcsr(savedMxcsr_ & ~kMxcsrFlagBits);
    SetX87ControlWord(x87ControlWord);
}

QuietFloatingPointScope::~QuietFloatingPointScope() {
    ClearX87Flags();
    SetMxcsr(savedMxcsr_ & ~kMxcsrFlagBits);
    SetX87ControlWord(savedX87ControlWord_);
}

}  // namespace rs
