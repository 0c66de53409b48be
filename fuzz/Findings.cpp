// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "fuzz/Findings.h"

#include <cstdio>

namespace findings {

namespace {

// The quote itself is escaped, so the closing one cannot be mistaken: the bytes a"b come out as
// "a\x22b".
std::string quoted(std::string_view bytes, bool keepHighBytes)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : bytes) {
        // Where char is signed, 0xD0 would be negative: it would fail the 0x80 test, and its
        // shifted value would index before hexDigits.
        const auto byte = static_cast<unsigned char>(c);
        if (((byte >= 0x20 && byte < 0x7F) || (keepHighBytes && byte >= 0x80)) && c != '\\'
            && c != '"') {
            out += c;
        } else {
            out += "\\x";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
        }
    }
    out += '"';
    return out;
}

} // namespace

std::string Printable(std::string_view bytes)
{
    return quoted(bytes, false);
}

std::string PrintableUtf8(std::string_view text)
{
    return quoted(text, true);
}

std::string_view AsCString(std::string_view text)
{
    // Without a NUL, find gives npos and substr takes the whole text. The result still points into
    // the caller's bytes.
    return text.substr(0, text.find('\0'));
}

void Report(std::string_view problem, std::initializer_list<Detail> details)
{
    // A string_view need not end in NUL, so the precision bounds the read.
    std::fprintf(stderr, "\n== MISMATCH with the reference model: %.*s\n",
        static_cast<int>(problem.size()), problem.data());
    for (const auto &[name, value] : details)
        std::fprintf(
            stderr, "   %-12.*s %s\n", static_cast<int>(name.size()), name.data(), value.c_str());
    // The trap runs no exit handlers that would flush this.
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace findings
