/*
 * Maps error codes to the texts that EInOutError carries, and ends a message with a full stop for
 * display.
 */
#include "platform/failures.h"

#include "platform/error_codes.h"

namespace rs {

std::string InOutErrorMessage(int code) {
    switch (code) {
        case kErrorFileNotFound: return "File not found";
        case kErrorPathNotFound: return "Invalid filename";
        case kErrorTooManyOpenFiles: return "Too many open files";
        case kErrorAccessDenied: return "File access denied";
        case kErrorReadBeyondEndOfFile: return "Read beyond end of file";
        case kErrorDiskWriteFailed: return "Disk full";
        case kErrorInvalidNumericInput: return "Invalid numeric input";
        default: return "I/O error " + std::to_string(code);
    }
}

EInOutError::EInOutError(int code) : Exception(InOutErrorMessage(code)), code_(code) {}

std::string FailureText(const std::string& message) {
    // The cast keeps bytes above 127 from comparing as negative where char is signed; "Disk full"
    // gains a stop, while "Done." and "Done!" stay unchanged.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace rs
