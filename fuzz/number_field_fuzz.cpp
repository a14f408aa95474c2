// FormatNumberField over every double bit pattern (NaNs and denormals
// included), widths from -64 to 447 and decimal counts from 0 to 511.
// Properties: the field is never shorter than its width and has blanks in
// front only up to it; special values have their fixed texts; the sign is
// kept (negative zero included); the fixed form has exactly min(d, 216)
// decimals and reads back within half a unit of its last decimal (plus the
// limited expansion of 17 decimals, or 18 significant digits from 10 on);
// the exponent form comes exactly from 2^120 on, has w - 8 mantissa digits
// (2 to 18) and reads back within half a unit of its last one.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/number_field.h"
#include "platform/fp_environment.h"

namespace {

void Check(bool condition, const char* what, double value, int width, int decimals, const std::string& field) {
    if (condition) return;
    std::fprintf(stderr, "property violated: %s; value %a, width %d, decimals %d, field '%s'\n", what, value, width,
                 decimals, field.c_str());
    std::abort();
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rs::SetProgramFloatingPointEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int width = static_cast<int>(data[8] | ((data[9] & 1) << 8)) - 64;
    const int decimals = size > 10 ? static_cast<int>(data[10] | ((data[9] & 2) << 7)) : 9;
    const std::string field = rs::FormatNumberField(value, width, decimals);
    const auto check = [&](bool condition, const char* what) { Check(condition, what, value, width, decimals, field); };

    check(static_cast<long>(field.size()) >= width, "shorter than its width");
    const std::size_t start = field.find_first_not_of(' ');
    check(start != std::string::npos, "blanks only");
    std::string text = field.substr(start);
    if (std::isnan(value)) {
        check(text == "Nan", "NaN text");
    } else if (std::isinf(value)) {
        check(text == (value > 0 ? "+Inf" : "-Inf"), "infinity text");
    }
    if (!std::isfinite(value)) {
        check(static_cast<long>(field.size()) == std::max<long>(width, static_cast<long>(text.size())), "padding");
        return 0;
    }
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const bool exponentForm = magnitude >= 0x1p120L;
    if (!exponentForm) {
        check(static_cast<long>(field.size()) == std::max<long>(width, static_cast<long>(text.size())), "padding");
        check(text.size() <= 255, "longer than 255 characters");
        check((text[0] == '-') == std::signbit(value), "the sign");
        const std::string body = text[0] == '-' ? text.substr(1) : text;
        const int shown = std::min(decimals, 216);
        const std::size_t point = body.find('.');
        if (shown == 0) {
            check(point == std::string::npos && AllDigits(body), "digits without a point");
        } else {
            check(point != std::string::npos && AllDigits(body.substr(0, point)) && AllDigits(body.substr(point + 1)) &&
                      body.size() - point - 1 == static_cast<std::size_t>(shown),
                  "digits, point and decimal count");
        }
        check(body.size() == 1 || body[0] != '0' || body[1] == '.', "a leading zero");
        const long double read = std::strtold(body.c_str(), nullptr);
        // Half a unit of the last decimal, plus the expansion's own limit:
        // 17 decimals below 10, 18 significant digits from 10 on.
        const long double unit = std::pow(10.0L, -shown);
        const long double expansion = magnitude < 10 ? 1e-17L : magnitude * 1e-17L;
        check(std::fabs(read - magnitude) <= unit / 2 + expansion + magnitude * 1e-18L,
              "reads back within its rounding");
    } else {
        const int digits = std::max(2, std::min(18, width - 8));
        check(text.size() + 1 >= static_cast<std::size_t>(digits + 8) || text[0] != '-', "exponent form length");
        const std::string full = field.substr(field.size() - static_cast<std::size_t>(digits + 8));
        check(static_cast<long>(field.size()) == std::max<long>(width, digits + 8), "exponent form padding");
        check(full[0] == (std::signbit(value) ? '-' : ' '), "the sign of the exponent form");
        check(full[2] == '.' && full.substr(digits + 2, 2) == "E+" && AllDigits(full.substr(digits + 4)) &&
                  AllDigits(full.substr(1, 1)) && AllDigits(full.substr(3, digits - 1)) && full[1] != '0',
              "exponent form layout");
        const long double read = std::strtold(full.substr(1).c_str(), nullptr);
        const long double unit = std::pow(10.0L, static_cast<long double>(1 - digits));
        check(std::fabs(read - magnitude) <= magnitude * (unit / 2 + 2e-17L), "exponent form reads back");
    }
    return 0;
}
