// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Feeds any byte string to StrToInt and holds every answer to the reference
// model: the same acceptance, the same value, the same message.

#include "assessment/ConvertError.h"
#include "assessment/IntegerText.h"
#include "fuzz/Findings.h"
#include "fuzz/ReferenceModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using findings::Printable;

// Returns whether the text is a number.
bool checkConversion(std::string_view text)
{
    const std::optional<reference::Wide> expected = reference::ReadInteger(text);
    const std::string expectedMessage = reference::RefusalMessage(text);

    std::optional<std::int32_t> actual;
    std::string message;
    try {
        actual = weight::StrToInt(text);
    } catch (const weight::EConvertError &error) {
        message = error.what();
    } catch (...) {
        findings::Report(
            "StrToInt threw something other than EConvertError", {{"text", Printable(text)}});
    }

    if (expected && !actual)
        findings::Report("StrToInt refused a number",
            {{"text", Printable(text)}, {"expected", reference::DecimalText(*expected)},
                {"actual", Printable(message)}});
    if (!expected && actual)
        findings::Report("StrToInt accepted a text the rules refuse",
            {{"text", Printable(text)}, {"expected", Printable(expectedMessage)},
                {"actual", reference::DecimalText(*actual)}});
    if (expected && *actual != *expected)
        findings::Report("StrToInt gave the wrong value",
            {{"text", Printable(text)}, {"expected", reference::DecimalText(*expected)},
                {"actual", reference::DecimalText(*actual)}});
    if (!expected && message != findings::AsCString(expectedMessage))
        findings::Report("EConvertError has the wrong message",
            {{"text", Printable(text)},
                {"expected", Printable(findings::AsCString(expectedMessage))},
                {"actual", Printable(message)}});
    return expected.has_value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // A number must keep its value behind a long run of blanks, and the same
    // run of zeros must not push it past a limit: the long-text paths where
    // a counter or an offset could wrap. Refused texts get this only now and
    // then, as each padded check costs a thrown exception.
    if (checkConversion(text) || size % 8 == 0) {
        checkConversion(std::string(1000, ' ') + std::string(text));
        checkConversion(std::string(1000, '0') + std::string(text));
    }
    return 0;
}
