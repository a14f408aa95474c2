// Tables of cases whose rows carry a name: the name, not the row's bytes,
// appears in test listings and failure messages.
//
//   struct Case { const char* name; int value; };
//   using testsupport::PrintTo;  // in the test's own namespace
//   INSTANTIATE_TEST_SUITE_P(Some, SomeTest, ::testing::Values(Case{"Zero", 0}), testsupport::RowName{});
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

template <class Row>
concept NamedRow = requires(const Row& row) {
    std::string(row.name);
};

// The test name of each instantiated row: its name.
struct RowName {
    template <NamedRow Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

// Prints a row in failure messages as its name; googletest finds it when the
// test's namespace declares it with "using testsupport::PrintTo".
template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace testsupport
