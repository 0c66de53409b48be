// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace weight {

// Reads a whole number the way the window's fields are read: leading blanks
// (code 32 only), one optional sign, then decimal digits or a hexadecimal
// prefix ("$", "x", "X", "0x", "0X") and hexadecimal digits, and nothing
// after the last digit. The result is a 32-bit pattern: "$FFFFFFFF" is -1.
// Throws EConvertError naming the text when it is not such a number.
// Written by hand because every library routine accepts something these
// rules refuse (tabs, locale digits, wider ranges).
std::int32_t StrToInt(std::string_view text);

// Adds `value` to the end of `text` in decimal digits, with a "-" for
// negatives, no grouping and no plus sign.
void AppendDecimal(std::string &text, std::int64_t value);

} // namespace weight
