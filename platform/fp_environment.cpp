#include "platform/fp_environment.h"

#include <cfenv>
#include <cstdint>

namespace rs {

void SetProgramFloatingPointEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    // All conditions masked, 64-bit significand, rounding to nearest.
    const std::uint16_t x87ControlWord = 0x037F;
    asm volatile("fldcw %0" : : "m"(x87ControlWord));
#endif
}

}  // namespace rs
