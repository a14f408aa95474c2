// The error code (platform/error_codes.h) for each errno that the file calls
// of the Linux implementation can report.
#pragma once

namespace rs::os {

// The error code for the errno of a failed file call; 31 ("a device
// attached to the system is not functioning") for an errno without one.
int ErrorCodeFromErrno(int errnoValue);

}  // namespace rs::os
