/*
 * Checks the title derived from a program's path against a table of Windows paths.
 */
#include "app/form/application_title.h"

#include <gtest/gtest.h>

namespace rs {
namespace {

// The first letter keeps its case, so SERIES.V2.EXE gives Series; a name that starts with a dot,
// or a path ending in a backslash, gives an empty title.
TEST(ApplicationTitle, IsTheFileNameBeforeItsFirstDotWithTheRestInLowerCase) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\Program Files\\riemann-series\\riemann-series.exe", "riemann-series"},
        {"C:\\Apps\\SERIES.V2.EXE", "Series"},
        {"Z:\\build\\bin\\RIEMANN-Series.exe", "Riemann-series"},
        {"riemann.exe", "riemann"},
        {"C:\\a.b\\NODOT", "Nodot"},  // dots of the folders do not count
        {"\\\\server\\share\\.hidden.exe", ""},
        {"C:\\x\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title);
    }
}

}  // namespace
}  // namespace rs
