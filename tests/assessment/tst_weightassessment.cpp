// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "assessment/WeightAssessment.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)
using weight::AssessWeight;
using weight::EConvertError;
using weight::LastAssessment;

// Runs AssessWeight on pairs of texts and checks both the verdict it returns and the numbers
// LastAssessment reports afterwards. Those numbers outlive a call, even one that throws, so the
// failure tests first make a good call to set known values and then look at which of them changed.
// Each test makes its own calls before reading, so none relies on the order of the tests.
struct VerdictCase
{
    const char *name;
    const char *weightText;
    const char *heightText;
    const char *verdict;
    // 64 bits wide because the results leave the 32-bit range: the lowest height gives an ideal of
    // -2147483748.
    std::int64_t idealWeight;
    std::int64_t weightDifference;
};

using AssessWeightVerdicts = testsupport::NamedCases<VerdictCase>;

TEST_P(AssessWeightVerdicts, GivesVerdictAndStoresValues)
{
    const VerdictCase &c = GetParam();
    EXPECT_EQ(AssessWeight(c.weightText, c.heightText), c.verdict);
    EXPECT_EQ(LastAssessment().IdealWeight, c.idealWeight);
    EXPECT_EQ(LastAssessment().WeightDifference, c.weightDifference);
}

// The expected ideal is the height less 100, and the difference is its distance from the weight,
// without sign: 65 and 170 give 70 and 5. The verdict carries the direction.
const VerdictCase verdictCases[] = {
    {"Optimal", "70", "170", "Ваш вес оптимален", 70, 0},
    {"Gain", "65", "170", "Вам надо поправиться на5кг.", 70, 5},
    {"Lose", "80", "170", "Вам надо похудеть на10кг.", 70, 10},
    {"GainThreeDigits", "0", "200", "Вам надо поправиться на100кг.", 100, 100},
    {"DollarHexWeight", "$46", "170", "Ваш вес оптимален", 70, 0},
    {"LowerXHexWeight", "x46", "170", "Ваш вес оптимален", 70, 0},
    {"ZeroUpperXHexWeight", "0X46", "170", "Ваш вес оптимален", 70, 0},
    {"BlankBeforeWeight", " 70", "170", "Ваш вес оптимален", 70, 0},
    {"ZeroAndZero", "0", "0", "Вам надо похудеть на100кг.", -100, 100},
    {"NegativeOptimal", "-5", "95", "Ваш вес оптимален", -5, 0},
    // 64-bit arithmetic: the true difference, never a wrapped one.
    {"MaxWeightMinIdeal", "2147483647", "-2147483548", "Вам надо похудеть на4294967295кг.",
        -2147483648LL, 4294967295LL},
    {"MinWeightZeroIdeal", "-2147483648", "100", "Вам надо поправиться на2147483648кг.", 0,
        2147483648LL},
    {"MinHeight", "0", "-2147483648", "Вам надо похудеть на2147483748кг.", -2147483748LL,
        2147483748LL},
    {"MaxWeightMinHeight", "2147483647", "-2147483648", "Вам надо похудеть на4294967395кг.",
        -2147483748LL, 4294967395LL},
    {"MinWeightMaxHeight", "-2147483648", "2147483647", "Вам надо поправиться на4294967195кг.",
        2147483547LL, 4294967195LL},
    {"MaxWeightMaxHeight", "2147483647", "2147483647", "Вам надо похудеть на100кг.", 2147483547LL,
        100},
};

INSTANTIATE_NAMED_CASES(AssessWeightVerdicts, verdictCases);

// A call that succeeds yields "no error", so a missing exception fails the comparison with a
// readable text.
std::string messageOf(const char *weightText, const char *heightText)
{
    try {
        AssessWeight(weightText, heightText);
    } catch (const EConvertError &error) {
        return error.what();
    }
    return "no error";
}

TEST(AssessWeight, NamesTheWeightTextFirstWhenBothAreBad)
{
    EXPECT_EQ(messageOf("abc", "def"), "'abc' is not a valid integer value");
    EXPECT_EQ(messageOf("", " "), "'' is not a valid integer value");
    // With a good weight the height is the one named, its trailing blank kept inside the quotes.
    EXPECT_EQ(messageOf("70", "170 "), "'170 ' is not a valid integer value");
    EXPECT_EQ(messageOf("70 ", "170"), "'70 ' is not a valid integer value");
}

TEST(AssessWeight, BadHeightStoresOnlyTheNewWeight)
{
    AssessWeight("80", "170");
    // 55 is stored before "tall" is refused. The ideal and difference stay from the first call: 55
    // against 70 would be 15, so the 10 below shows that nothing was recomputed.
    EXPECT_THROW(AssessWeight("55", "tall"), EConvertError);
    EXPECT_EQ(LastAssessment().BodyWeight, 55);
    EXPECT_EQ(LastAssessment().BodyHeight, 170);
    EXPECT_EQ(LastAssessment().IdealWeight, 70);
    EXPECT_EQ(LastAssessment().WeightDifference, 10);
}

TEST(AssessWeight, BadWeightStoresNothing)
{
    AssessWeight("65", "170");
    // The height 180 is valid, yet 170 must remain, since the bad weight stops the call before the
    // height is stored.
    EXPECT_THROW(AssessWeight("heavy", "180"), EConvertError);
    EXPECT_EQ(LastAssessment().BodyWeight, 65);
    EXPECT_EQ(LastAssessment().BodyHeight, 170);
    EXPECT_EQ(LastAssessment().IdealWeight, 70);
    EXPECT_EQ(LastAssessment().WeightDifference, 5);
}

TEST(AssessWeight, StoresBothConvertedTexts)
{
    // Eight hex digits fill all 32 bits and are read as a signed pattern, so $FFFFFFFF is -1. A
    // minus sign may stand before the hex prefix, making -0x10 equal -16.
    AssessWeight("$FFFFFFFF", "-0x10");
    EXPECT_EQ(LastAssessment().BodyWeight, -1);
    EXPECT_EQ(LastAssessment().BodyHeight, -16);
}

} // namespace
