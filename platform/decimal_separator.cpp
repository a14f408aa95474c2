#include "platform/decimal_separator.h"

#include <atomic>
#include <optional>
#include <string>

#include "platform/system.h"

namespace rs {
namespace {

// Written at start-up and after a change of the user's settings, read on
// every typed number; an atomic so that a read on another thread is never a
// data race (relaxed is enough: the character is the whole of the state).
std::atomic<char> decimalSeparator{'.'};

}  // namespace

void LoadDecimalSeparator() {
    const std::optional<std::string> separator = os::UserDecimalSeparator();
    const bool single = separator.has_value() && separator->size() == 1;
    decimalSeparator.store(single ? (*separator)[0] : '.', std::memory_order_relaxed);
}

char DecimalSeparator() { return decimalSeparator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char separator) { decimalSeparator.store(separator, std::memory_order_relaxed); }

}  // namespace rs
