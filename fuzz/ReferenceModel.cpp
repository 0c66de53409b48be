// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "fuzz/ReferenceModel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace reference {

namespace {

constexpr Wide Two31 = Wide{1} << 31;
constexpr Wide Two32 = Wide{1} << 32;

// "Ваш вес оптимален", "Вам надо поправиться на", "Вам надо похудеть на",
// "кг." spelt as UTF-8 bytes, so the model does not depend on how this
// file's encoding is read.
constexpr std::string_view OptimalText = "\xd0\x92\xd0\xb0\xd1\x88\x20\xd0\xb2\xd0\xb5\xd1\x81\x20"
                                         "\xd0\xbe\xd0\xbf\xd1\x82\xd0\xb8\xd0\xbc\xd0\xb0\xd0\xbb"
                                         "\xd0\xb5\xd0\xbd";
constexpr std::string_view GainText = "\xd0\x92\xd0\xb0\xd0\xbc\x20\xd0\xbd\xd0\xb0\xd0\xb4\xd0\xbe"
                                      "\x20\xd0\xbf\xd0\xbe\xd0\xbf\xd1\x80\xd0\xb0\xd0\xb2\xd0\xb8"
                                      "\xd1\x82\xd1\x8c\xd1\x81\xd1\x8f\x20\xd0\xbd\xd0\xb0";
constexpr std::string_view LoseText = "\xd0\x92\xd0\xb0\xd0\xbc\x20\xd0\xbd\xd0\xb0\xd0\xb4\xd0\xbe"
                                      "\x20\xd0\xbf\xd0\xbe\xd1\x85\xd1\x83\xd0\xb4\xd0\xb5\xd1\x82"
                                      "\xd1\x8c\x20\xd0\xbd\xd0\xb0";
constexpr std::string_view KilogramText = "\xd0\xba\xd0\xb3\x2e";

[[noreturn]] void modelFault(const char *what)
{
    std::fprintf(stderr, "reference model contradicts itself: %s\n", what);
    std::abort();
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int digitValue(char c)
{
    if (isDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// One or more characters, every one of the class.
bool allOf(std::string_view run, bool (*inClass)(char))
{
    return !run.empty() && std::all_of(run.begin(), run.end(), inClass);
}

// What the grammar saw in an accepted text.
struct Shape
{
    bool minus = false;
    bool hexadecimal = false;
    std::string_view digits;
};

// The whole text must match
//     ' '* ('+' | '-')? ( ("0x" | "0X" | "$" | "x" | "X") hexdigit+  |  digit+ )
// and nothing else: no trailing character, no other blank, no other digits.
// The alternatives are tried as a backtracking matcher would, each against
// the entire remainder, instead of committing on the first character.
std::optional<Shape> match(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    Shape shape;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        shape.minus = text[at] == '-';
        ++at;
    }
    const std::string_view body = text.substr(at);

    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (body.starts_with(prefix) && allOf(body.substr(prefix.size()), isHexDigit)) {
            shape.hexadecimal = true;
            shape.digits = body.substr(prefix.size());
            return shape;
        }
    }
    if (allOf(body, isDecimalDigit)) {
        shape.digits = body;
        return shape;
    }
    return std::nullopt;
}

std::string_view significantDigits(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

Wide valueOf(std::string_view digits, int base)
{
    Wide value = 0;
    for (char c : digits)
        value = value * base + digitValue(c);
    return value;
}

// Why the range is checked on the finished number only: the rule "a digit
// arriving while the gathered value g is above the limit is refused" adds
// nothing to the final bound. The final magnitude M is at least base * g for
// every g seen when a digit arrives. Decimal: if M <= 2147483648 then
// g <= 214748364.8, so an in-range text never trips the arrival rule, and an
// out-of-range one is refused by the bound anyway; hence "refused exactly when
// M > 2147483647 (2147483648 after '-')". Hexadecimal: g > 0x0FFFFFFF at an
// arrival means M >= 2^32, and a ninth significant digit always arrives on a
// g >= 0x10000000; hence "refused exactly when more than eight significant
// digits". Both are checked here on the digit string, before any arithmetic.
std::optional<Wide> decimalValue(const Shape &shape)
{
    const std::string_view magnitude = significantDigits(shape.digits);
    const std::string_view bound = shape.minus ? "2147483648" : "2147483647";
    const bool inRange = magnitude.size() < bound.size()
        || (magnitude.size() == bound.size() && magnitude <= bound);
    if (!inRange)
        return std::nullopt;
    const Wide value = shape.minus ? -valueOf(magnitude, 10) : valueOf(magnitude, 10);
    if (value < -Two31 || value >= Two31)
        modelFault("a decimal in range by its digits is outside 32 bits");
    return value;
}

std::optional<Wide> hexadecimalValue(const Shape &shape)
{
    const std::string_view digits = significantDigits(shape.digits);
    if (digits.size() > 8)
        return std::nullopt;
    Wide pattern = valueOf(digits, 16);
    if (pattern >= Two32)
        modelFault("eight hexadecimal digits exceed 32 bits");
    if (shape.minus)
        pattern = (Two32 - pattern) % Two32;
    return pattern >= Two31 ? pattern - Two32 : pattern;
}

} // namespace

std::optional<Wide> ReadInteger(std::string_view text)
{
    const std::optional<Shape> shape = match(text);
    if (!shape)
        return std::nullopt;
    return shape->hexadecimal ? hexadecimalValue(*shape) : decimalValue(*shape);
}

std::string RefusalMessage(std::string_view text)
{
    // Appended in place: g++ 12 at -O3 warns, wrongly, of an overlapping
    // copy in "..." + std::string (GCC bug 105329), as the Windows build
    // compiles it.
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

std::string DecimalText(Wide value)
{
    Wide magnitude = value < 0 ? -value : value;
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        reversed += '-';
    return std::string(reversed.rbegin(), reversed.rend());
}

Outcome AssessmentModel::Assess(std::string_view weightText, std::string_view heightText)
{
    const std::optional<Wide> weight = ReadInteger(weightText);
    if (!weight)
        return {std::nullopt, std::string(weightText)};
    stored.BodyWeight = *weight;

    const std::optional<Wide> height = ReadInteger(heightText);
    if (!height)
        return {std::nullopt, std::string(heightText)};
    stored.BodyHeight = *height;
    stored.IdealWeight = *height - 100;
    const Wide excess = *weight - stored.IdealWeight; // > 0: too heavy
    stored.WeightDifference = excess < 0 ? -excess : excess;

    if (excess == 0)
        return {std::string(OptimalText), {}};
    const std::string_view direction = excess < 0 ? GainText : LoseText;
    return {
        std::string(direction) + DecimalText(stored.WeightDifference) + std::string(KilogramText),
        {}};
}

} // namespace reference
