// The x87 control word and the SSE control/status register, for tests that
// check that the core neither depends on nor changes the caller's
// floating-point settings. x86 only.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define RIEMANN_TEST_X87 1

#include <cstdint>

namespace rs::test {

inline constexpr std::uint16_t kProgramControlWord = 0x037F;
inline constexpr std::uint32_t kProgramMxcsr = 0x1F80;  // all conditions masked, to nearest, no flush to zero
inline constexpr std::uint32_t kMxcsrFlagBits = 0x3F;

inline std::uint16_t CurrentX87ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline std::uint32_t CurrentMxcsr() {
    std::uint32_t value;
    asm volatile("stmxcsr %0" : "=m"(value));
    return value;
}

inline void SetX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }
inline void ClearX87Flags() { asm volatile("fnclex"); }
inline void SetMxcsr(std::uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value)); }

// Saves the current control settings, clears the condition flags and sets
// the given x87 control word; on destruction clears the flags again and
// restores the saved settings.
class QuietFloatingPointScope {
public:
    explicit QuietFloatingPointScope(std::uint16_t x87ControlWord = kProgramControlWord)
        : savedX87ControlWord_(CurrentX87ControlWord()), savedMxcsr_(CurrentMxcsr()) {
        ClearX87Flags();
        SetMxcsr(savedMxcsr_ & ~kMxcsrFlagBits);
        SetX87ControlWord(x87ControlWord);
    }
    ~QuietFloatingPointScope() {
        ClearX87Flags();
        SetMxcsr(savedMxcsr_ & ~kMxcsrFlagBits);
        SetX87ControlWord(savedX87ControlWord_);
    }
    QuietFloatingPointScope(const QuietFloatingPointScope&) = delete;
    QuietFloatingPointScope& operator=(const QuietFloatingPointScope&) = delete;

private:
    std::uint16_t savedX87ControlWord_;
    std::uint32_t savedMxcsr_;
};

}  // namespace rs::test

#endif
