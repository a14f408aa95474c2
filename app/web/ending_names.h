// Why a walk ended, by the names the page and node read in a result
// (core.js: result.ending). This is the one table of them: the core tells
// a press's ending by its place in this table, and core.js takes the names
// from the core when it loads it, so nothing in JavaScript numbers them.
// The list core.js publishes for the page before any core is loaded
// (RearrangeCore.ENDINGS) is compared with this one by core.js's test.
#pragma once

#include <array>
#include <optional>

#include "calc/walk.h"

namespace rs::web {

struct EndingName {
    WalkEnding ending;
    const char* name;
};

// clang-format off
inline constexpr std::array<EndingName, 3> kEndingNames = {{
    {WalkEnding::kCrossing,            "crossing"},
    {WalkEnding::kPositiveTermsUsedUp, "positive-terms-used-up"},
    {WalkEnding::kNegativeTermsUsedUp, "negative-terms-used-up"},
}};
// clang-format on

// An ending's place in kEndingNames; -1 for none (a failure before or
// during the walk).
constexpr int PlaceOfEnding(const std::optional<WalkEnding>& ending) {
    for (std::size_t place = 0; ending && place < kEndingNames.size(); ++place)
        if (kEndingNames[place].ending == *ending) return static_cast<int>(place);
    return -1;
}

}  // namespace rs::web
