#include "assessment/ConvertError.h"
#include "assessment/IntegerText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using weight::EConvertError;
using weight::StrToInt;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct ConversionCase
{
    const char *name;
    std::string text;
    std::optional<std::int32_t> value; // nullopt: the text must be refused
};

void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

class StrToIntRules : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(StrToIntRules, AcceptsOrRefusesByTheRules)
{
    const ConversionCase &c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
        try {
            const std::int32_t value = StrToInt(c.text);
            ADD_FAILURE() << "accepted as " << value;
        } catch (const EConvertError &error) {
            const std::string expected = "'" + c.text + "' is not a valid integer value";
            EXPECT_STREQ(error.what(), expected.c_str());
        }
    }
}

using namespace std::string_literals;

const ConversionCase conversionCases[] = {
    // Plain decimals, signs and leading zeros.
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"Single", "7", 7},
    {"PlusSign", "+5", 5},
    {"MinusSign", "-5", -5},
    {"LeadingZeros", "0000070", 70},
    {"ManyLeadingZerosBeforeMax", "0000000000002147483647", Max32},
    {"LeadingZeroIsNotOctal", "010", 10},
    // Blanks: only code 32, only in front.
    {"LeadingBlank", " 70", 70},
    {"LeadingBlanksBeforeSign", "   -70", -70},
    {"TrailingBlank", "70 ", std::nullopt},
    {"InnerBlank", "7 0", std::nullopt},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"LeadingTab", "\t70", std::nullopt},
    {"LeadingNewline", "\n70", std::nullopt},
    {"LeadingNoBreakSpace", "\xC2\xA0"s + "70", std::nullopt},
    {"LeadingNul", "\0"s + "70", std::nullopt},
    {"TrailingNul", "70\0"s, std::nullopt},
    // Degenerate texts.
    {"Empty", "", std::nullopt},
    {"BlanksOnly", "   ", std::nullopt},
    {"PlusAlone", "+", std::nullopt},
    {"MinusAlone", "-", std::nullopt},
    {"TwoSigns", "+-5", std::nullopt},
    {"DoubleMinus", "--5", std::nullopt},
    // Trailing and foreign characters.
    {"TrailingLetter", "12a", std::nullopt},
    {"DecimalPoint", "1.0", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"ArabicIndicDigit", "\xD9\xA3", std::nullopt},
    {"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},
    {"SuperscriptTwo", "\xC2\xB2", std::nullopt},
    {"BinaryPrefix", "0b1", std::nullopt},
    // Each hexadecimal prefix.
    {"DollarPrefix", "$46", 70},
    {"LowerXPrefix", "x46", 70},
    {"UpperXPrefix", "X46", 70},
    {"ZeroLowerXPrefix", "0x46", 70},
    {"ZeroUpperXPrefix", "0X46", 70},
    {"MixedCaseHexDigits", "$aBcD", 0xABCD},
    {"SignedHex", "-$10", -16},
    {"BlankThenPlusHex", "  +0x1f", 31},
    {"DollarAlone", "$", std::nullopt},
    {"LowerXAlone", "x", std::nullopt},
    {"ZeroXAlone", "0x", std::nullopt},
    {"ZeroUpperXAlone", "0X", std::nullopt},
    {"MinusPrefixAlone", "-$", std::nullopt},
    {"BlankAfterPrefix", "$ 1", std::nullopt},
    {"SignAfterPrefix", "$-1", std::nullopt},
    {"DoublePrefix", "0x0x1", std::nullopt},
    {"DoubleDollar", "$$1", std::nullopt},
    {"NotAHexDigit", "$1g", std::nullopt},
    {"DigitThenX", "1x1", std::nullopt},
    {"HexTrailingBlank", "$1 ", std::nullopt},
    // Hexadecimal is a 32-bit pattern, negated modulo 2^32.
    {"AllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"MinusAllOnesIsOne", "-$FFFFFFFF", 1},
    {"HighBitIsMin", "$80000000", Min32},
    {"MinusHighBitStaysMin", "-$80000000", Min32},
    {"HexMax", "$7FFFFFFF", Max32},
    // Hexadecimal overflow: a digit arriving above 0FFFFFFF.
    {"EightDigitsAfterAboveLimitValue", "$10000000", 0x10000000},
    {"LastDigitAtHexLimit", "$FFFFFFF0", -16},
    {"NineSignificantDigits", "$100000000", std::nullopt},
    {"NineFs", "$FFFFFFFFF", std::nullopt},
    {"HexLeadingZerosAreFree", "$000000000FFFFFFFF", -1},
    // Decimal overflow: a digit arriving above 214748364, then the bound.
    {"Max", "2147483647", Max32},
    {"MaxPlusOne", "2147483648", std::nullopt},
    {"PlusMaxPlusOne", "+2147483648", std::nullopt},
    {"Min", "-2147483648", Min32},
    {"MinMinusOne", "-2147483649", std::nullopt},
    {"NineAfterLimitPrefix", "2147483649", std::nullopt},
    {"DigitAfterAboveLimit", "2147483650", std::nullopt},
    {"MinusDigitAfterAboveLimit", "-2147483650", std::nullopt},
    {"ElevenDigits", "21474836470", std::nullopt},
    {"TenNines", "9999999999", std::nullopt},
    {"JustBelowLimitPrefix", "2147483639", 2147483639},
};

INSTANTIATE_TEST_SUITE_P(Table, StrToIntRules, testing::ValuesIn(conversionCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ConvertError, QuotesTheTextExactlyWithoutFullStop)
{
    EXPECT_STREQ(EConvertError("70 ").what(), "'70 ' is not a valid integer value");
    EXPECT_STREQ(EConvertError("").what(), "'' is not a valid integer value");
    EXPECT_STREQ(EConvertError("  abc  ").what(), "'  abc  ' is not a valid integer value");
}

} // namespace
