// Runs a check under each of a table's thread locales in turn: rows with a
// name and a language. The user's default locale is passed over (the user's
// own regional settings override its separator); the thread's locale is put
// back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

namespace rs::test {

template <class Row, std::size_t count, class Check>
void UnderEachThreadLocale(const Row (&rows)[count], Check check) {
    struct Restore {
        LCID saved = ::GetThreadLocale();
        ~Restore() { ::SetThreadLocale(saved); }
    } restore;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (MAKELCID(row.language, SORT_DEFAULT) == ::GetUserDefaultLCID()) continue;
        ASSERT_TRUE(::SetThreadLocale(MAKELCID(row.language, SORT_DEFAULT)));
        check(row);
    }
}

}  // namespace rs::test
