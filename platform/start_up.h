// The start-up that both programs run first, before anything else: so the
// window program and the command-line front end cannot drift apart.
#pragma once

namespace rs {

// Puts the floating-point unit into the program's environment, makes the
// process survive what the file calls may signal, and reads the user's
// decimal separator.
void StartUpProgram();

}  // namespace rs
