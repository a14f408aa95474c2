/*
 * Runs three set-up steps in a fixed order: floating-point environment, file-call signals, then
 * decimal separator.
 */
#include "platform/start_up.h"

#include "platform/decimal_separator.h"
#include "platform/fp_environment.h"
#include "platform/system.h"

namespace rs {

void StartUpProgram() {
    SetProgramFloatingPointEnvironment();
    os::PrepareProcessForFileCalls();
    LoadDecimalSeparator();
}

}  // namespace rs
