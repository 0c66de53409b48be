// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "assessment/WeightAssessment.h"

#include "assessment/IntegerText.h"

namespace weight {

namespace {

// Turns two texts into a verdict by comparing the weight with the height minus 100, keeping the
// numbers in one shared record that the next call overwrites.
constexpr std::int64_t HeightOffset = 100;

constexpr std::string_view OptimalVerdict = "Ваш вес оптимален";
constexpr std::string_view GainPrefix = "Вам надо поправиться на";
constexpr std::string_view LosePrefix = "Вам надо похудеть на";
constexpr std::string_view KilogramSuffix = "кг.";

LastAssessmentValues lastAssessment;

std::string verdictWithAmount(std::string_view prefix, std::int64_t amount)
{
    constexpr std::size_t LongestAmount = 20; // "-9223372036854775808"
    std::string verdict;
    verdict.reserve(prefix.size() + LongestAmount + KilogramSuffix.size());
    verdict += prefix;
    AppendDecimal(verdict, amount);
    verdict += KilogramSuffix;
    return verdict;
}

} // namespace

std::string AssessWeight(std::string_view weightText, std::string_view heightText)
{
    LastAssessmentValues &values = lastAssessment;
    values.BodyWeight = StrToInt(weightText);
    values.BodyHeight = StrToInt(heightText);
    // Widened before subtracting: a height of -2147483648 gives -2147483748, which 32 bits cannot
    // hold.
    values.IdealWeight = std::int64_t{values.BodyHeight} - HeightOffset;
    const std::int64_t difference = std::int64_t{values.BodyWeight} - values.IdealWeight;
    // Only the size is kept, as the comparisons below choose the wording: weight 65 and height 170
    // give ideal 70, difference -5, stored as 5.
    values.WeightDifference = difference < 0 ? -difference : difference;

    if (values.IdealWeight == values.BodyWeight)
        return std::string(OptimalVerdict);
    if (values.IdealWeight > values.BodyWeight)
        return verdictWithAmount(GainPrefix, values.WeightDifference);
    return verdictWithAmount(LosePrefix, values.WeightDifference);
}

// The reference is to the live record, so later assessments show through it; before the first,
// every value is zero.
const LastAssessmentValues &LastAssessment()
{
    return lastAssessment;
}

} // namespace weight
