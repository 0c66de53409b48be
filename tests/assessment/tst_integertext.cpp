// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "assessment/ConvertError.h"
#include "assessment/IntegerText.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)
using weight::EConvertError;
using weight::StrToInt;

// Checks StrToInt against a table of cases read at run time, so conversion rules can be extended
// without touching the code. Each line is decoded into either a case or a recorded problem, and
// the single resulting table serves both the parameterised test and the test of the table itself.
// A malformed line therefore shows up as a failure instead of quietly reducing what is tested.
struct ConversionCase
{
    std::string name;
    std::string text;
    std::optional<std::int32_t> value; // nullopt: the text must be refused
};

// The cases of conversions.txt (its first lines say how one is written),
// and what could not be read there.
struct ConversionTable
{
    std::vector<ConversionCase> cases;
    std::vector<std::string> problems;
};

// The text between the quotes with its \xHH and \\ escapes replaced, or none
// when it is not written as the file says.
std::optional<std::string> unescaped(std::string_view quoted)
{
    // The length is tested first: front and back need a non-empty view, and a lone quote would
    // otherwise count as both the opening and the closing one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    quoted = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            text += quoted[i];
        } else if (i + 1 < quoted.size() && quoted[i + 1] == '\\') {
            text += '\\';
            i += 1;
        } else if (i + 3 < quoted.size() && quoted[i + 1] == 'x'
            && std::isxdigit(static_cast<unsigned char>(quoted[i + 2]))
            && std::isxdigit(static_cast<unsigned char>(quoted[i + 3]))) {
            // For \x41 the two digits give 0x41, the letter A. Skipping 3 here plus the loop's own
            // step passes all four characters. The digit checks above keep stoi from throwing.
            text += static_cast<char>(std::stoi(std::string(quoted.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            // A backslash that starts neither escape, or one cut short such as \x4 before the
            // closing quote, rejects the whole text.
            return std::nullopt;
        }
    }
    return text;
}

ConversionTable readConversionTable()
{
    ConversionTable table;
    std::ifstream file(CONVERSION_CASES);
    if (!file)
        table.problems.push_back("cannot read " CONVERSION_CASES);
    std::string line;
    // The count also advances on skipped lines, so a reported number matches the line in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string name, value;
        // Blanks before the opening quote are dropped here; those inside the quotes survive
        // because getline takes the rest unsplit.
        fields >> name >> value >> std::ws;
        std::string quoted;
        std::getline(fields, quoted);
        const std::optional<std::string> text = unescaped(quoted);
        ConversionCase c{name, text.value_or(""), std::nullopt};
        bool valid = text.has_value() && !name.empty();
        if (value != "refused") {
            // Parsing in 64 bits lets 2147483648 be read and then fail the range check. Trailing
            // characters, as in 12x, fail the end check.
            std::int64_t wide = 0;
            const auto [end, error]
                = std::from_chars(value.data(), value.data() + value.size(), wide);
            valid = valid && error == std::errc() && end == value.data() + value.size()
                && wide >= std::numeric_limits<std::int32_t>::min()
                && wide <= std::numeric_limits<std::int32_t>::max();
            // An out-of-range number is narrowed too, but such a case is never stored.
            c.value = static_cast<std::int32_t>(wide);
        }
        if (valid)
            table.cases.push_back(c);
        else
            table.problems.push_back("line " + std::to_string(number) + ": " + line);
    }
    return table;
}

const ConversionTable &conversionTable()
{
    // Built on the first call, so the file is read once, whoever asks first.
    static const ConversionTable table = readConversionTable();
    return table;
}

TEST(ConversionTable, EveryLineIsACase)
{
    for (const std::string &problem : conversionTable().problems)
        ADD_FAILURE() << "not a case: " << problem;
    // Without this, a table holding nothing but comments would pass unnoticed.
    EXPECT_FALSE(conversionTable().cases.empty());
}

using StrToIntRules = testsupport::NamedCases<ConversionCase>;

TEST_P(StrToIntRules, AcceptsOrRefusesByTheRules)
{
    const ConversionCase &c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
        // Caught by hand because the message is checked as well as the type.
        try {
            const std::int32_t value = StrToInt(c.text);
            ADD_FAILURE() << "accepted as " << value;
        } catch (const EConvertError &error) {
            const std::string expected = "'" + c.text + "' is not a valid integer value";
            EXPECT_STREQ(error.what(), expected.c_str());
        }
    }
}

INSTANTIATE_NAMED_CASES(StrToIntRules, conversionTable().cases);

TEST(ConvertError, QuotesTheTextExactlyWithoutFullStop)
{
    EXPECT_STREQ(EConvertError("70 ").what(), "'70 ' is not a valid integer value");
    EXPECT_STREQ(EConvertError("").what(), "'' is not a valid integer value");
    EXPECT_STREQ(EConvertError("  abc  ").what(), "'  abc  ' is not a valid integer value");
}

} // namespace
