// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's arithmetic: two typed texts in, one verdict line out.
// The window hands AssessWeight the field texts unchanged and shows what
// comes back; an EConvertError escaping from here is shown by the
// application's error display.

#include "assessment/ConvertError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace weight {

// The values of the most recent assessment, one set for the whole program.
// The ideal weight and the difference are 64-bit so that extreme inputs give
// the true difference instead of a wrapped one.
struct LastAssessmentValues
{
    std::int32_t BodyWeight = 0;
    std::int32_t BodyHeight = 0;
    std::int64_t IdealWeight = 0;
    std::int64_t WeightDifference = 0;
};

// Converts the weight text, then the height text (each by StrToInt's rules),
// and returns the UTF-8 verdict: "Ваш вес оптимален", or "Вам надо
// поправиться на<N>кг." / "Вам надо похудеть на<N>кг.". The values are
// stored as they are computed, so after a bad height BodyWeight already
// holds the new weight and the rest keep the previous assessment's.
// Throws EConvertError naming the first text that is not a whole number.
std::string AssessWeight(std::string_view weightText, std::string_view heightText);

const LastAssessmentValues &LastAssessment();

} // namespace weight
