// The failure classes of the program. Every failure is an exception rooted
// in Exception and carries the message text that the user is shown.
#pragma once

#include <exception>
#include <string>

namespace rs {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A typed text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Failures reported by the processor (here: the floating-point conditions).
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A failed file operation; the message is chosen by the error code.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int ErrorCode() const noexcept { return code_; }

private:
    int code_;
};

// The message of an input/output failure with the given error code.
std::string InOutErrorMessage(int code);

// The text shown for a failure: the message with a full stop appended when
// it is not empty and its last character's code is above that of '.'.
std::string FailureText(const std::string& message);

// Runs one press (or another handler of the program) on behalf of its
// caller: a toolkit, the page, main. This is the one boundary between the
// program's own code and the caller: whatever failure leaves the press goes
// no further, and `report` is called with its message: an Exception's own,
// the what() of any other standard exception (a failed allocation's
// included), "Unknown failure" for anything else. When making or reporting
// the message fails as well (no memory left even for that), nothing more is
// done. Returns whether the press ran through without a failure.
template <class Press, class Report>
bool RunCatchingFailures(Press&& press, Report&& report) noexcept {
    try {
        try {
            press();
            return true;
        } catch (const Exception& failure) {
            report(failure.Message());
        } catch (const std::exception& failure) {
            report(std::string(failure.what()));
        } catch (...) {
            report(std::string("Unknown failure"));
        }
    } catch (...) {
        // The report failed: nothing more can be done without letting a
        // failure through to the caller.
    }
    return false;
}

}  // namespace rs
