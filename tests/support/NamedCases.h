// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT
#pragma once

// A GoogleTest table of cases, each a struct whose `name` member names it:
// in the test's name (Table/Suite.Test/Name) and where GoogleTest prints
// the case of a failure.
//
//   using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)
//   struct SumCase { const char *name; int a, b, sum; };
//   using Sums = testsupport::NamedCases<SumCase>;
//   TEST_P(Sums, Add) { EXPECT_EQ(GetParam().a + GetParam().b, GetParam().sum); }
//   const SumCase sumCases[] = {{"Zero", 0, 0, 0}, {"Carry", 9, 1, 10}};
//   INSTANTIATE_NAMED_CASES(Sums, sumCases);
//
// The using-declaration sits in the namespace of the case structs, where
// GoogleTest looks for their PrintTo (by argument-dependent lookup, which
// clang-tidy does not count as a use).

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

template <typename Case>
concept NamedCase = std::convertible_to<decltype(Case::name), std::string_view>;

template <NamedCase Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << std::string_view(c.name);
}

// The fixture of a table that needs no set-up of its own.
template <NamedCase Case> class NamedCases : public testing::TestWithParam<Case>
{
};

struct CaseName
{
    template <NamedCase Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return std::string(std::string_view(info.param.name));
    }
};

} // namespace testsupport

#define INSTANTIATE_NAMED_CASES(suite, cases)                                                      \
    INSTANTIATE_TEST_SUITE_P(Table, suite, testing::ValuesIn(cases), testsupport::CaseName())
