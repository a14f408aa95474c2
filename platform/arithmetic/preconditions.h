// Checks of what the arithmetic requires of its arguments, where breaking
// it would read past a table or reach undefined behaviour. They are made in
// debug builds and in builds with RIEMANN_CHECK_PRECONDITIONS defined (the
// sanitizer build), where a broken one stops the program at once with the
// condition, file and line on standard error. In a release build the
// condition is not even evaluated: the hot paths pay nothing for it.
// RIEMANN_EXPECTS is used inside namespace rs (or a test's copy of it).
#pragma once

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(RIEMANN_CHECK_PRECONDITIONS)
#define RIEMANN_PRECONDITIONS_CHECKED 1
#else
#define RIEMANN_PRECONDITIONS_CHECKED 0
#endif

namespace rs {

[[noreturn]] inline void StopAtBrokenPrecondition(const char* condition, const char* file, int line) noexcept {
    std::fprintf(stderr, "%s:%d: precondition broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace rs

#if RIEMANN_PRECONDITIONS_CHECKED
#define RIEMANN_EXPECTS(condition) \
    ((condition) ? static_cast<void>(0) : StopAtBrokenPrecondition(#condition, __FILE__, __LINE__))
#else
#define RIEMANN_EXPECTS(condition) static_cast<void>(0)
#endif
