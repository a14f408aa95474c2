// The program computes with the x87 80-bit extended format (64-bit
// significand) as its intermediate precision. Refuse to build where
// long double is anything else: the written numbers would be wrong.
#pragma once

#include <cfloat>
#include <limits>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && std::numeric_limits<long double>::is_iec559,
              "long double must be the x87 80-bit extended format (64-bit significand); "
              "this program cannot produce exact output on this platform");
static_assert(DBL_MANT_DIG == 53 && std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
#if defined(__FAST_MATH__)
#error "the program must not be built with -ffast-math"
#endif
#if !defined(__x86_64__) && !defined(__i386__)
#error "the program needs the x87 floating-point unit (x86 or x86-64)"
#endif
