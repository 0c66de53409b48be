// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "assessment/IntegerText.h"

#include "assessment/ConvertError.h"

#include <charconv>
#include <optional>

namespace weight {

namespace {

// Digit values by hand: <cctype> would consult the locale.
std::optional<std::uint32_t> decimalDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    return std::nullopt;
}

std::optional<std::uint32_t> hexDigit(char c)
{
    if (auto d = decimalDigit(c))
        return d;
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// Length of the hexadecimal prefix at the start of `rest`, or 0 for none.
std::size_t hexPrefixLength(std::string_view rest)
{
    if (rest.empty())
        return 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        return 1;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return 2;
    return 0;
}

// Gathers the digits of `digits` (which must all be digits of the base)
// into `value`. A digit arriving while the value is already above `limit`
// is refused, which keeps the gathered value within 32 bits.
template <typename DigitOf>
std::optional<std::uint32_t> gatherDigits(
    std::string_view digits, std::uint32_t base, std::uint32_t limit, DigitOf digitOf)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const auto digit = digitOf(c);
        if (!digit || value > limit)
            return std::nullopt;
        value = value * base + *digit;
    }
    return value;
}

std::optional<std::int32_t> parse(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(pos);

    bool negative = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }

    if (const std::size_t prefix = hexPrefixLength(rest)) {
        const auto pattern = gatherDigits(rest.substr(prefix), 16, 0x0FFFFFFFu, hexDigit);
        if (!pattern)
            return std::nullopt;
        // The 32-bit pattern is the value; a "-" negates it modulo 2^32.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = gatherDigits(rest, 10, 214748364u, decimalDigit);
    if (!magnitude)
        return std::nullopt;
    if (negative) {
        if (*magnitude > 2147483648u)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
    }
    if (*magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(*magnitude);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = parse(text))
        return *value;
    throw EConvertError(text);
}

void AppendDecimal(std::string &text, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

} // namespace weight
