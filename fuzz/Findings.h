// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// How a fuzzer reports a wrong answer: it prints what it gave, what the
// reference model says, and traps, so libFuzzer saves the input as a crash.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace findings {

// The bytes in quotes with every control, non-ASCII, quote and backslash
// byte written as \xNN, so NULs, tabs and stray UTF-8 survive into the log.
std::string Printable(std::string_view bytes);

// The same, but keeping bytes from 0x80 up as they are: for verdicts, which
// are UTF-8 text and best read as such.
std::string PrintableUtf8(std::string_view text);

// What a C string made from `text` reads: everything before the first NUL.
// An exception's what() cannot carry more than that.
std::string_view AsCString(std::string_view text);

using Detail = std::pair<std::string_view, std::string>;

[[noreturn]] void Report(std::string_view problem, std::initializer_list<Detail> details);

} // namespace findings
