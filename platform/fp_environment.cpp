/*
 * Resets the calling thread's floating-point state; threads already running keep theirs.
 */
#include "platform/fp_environment.h"

#include <cfenv>

namespace rs {

void SetProgramFloatingPointEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

}  // namespace rs
