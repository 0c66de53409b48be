// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "assessment/ConvertError.h"

namespace weight {

namespace {

// Builds the exception's message, quoting the refused text, as a finished string because
// runtime_error takes it at construction.
std::string invalidIntegerMessage(std::string_view text)
{
    std::string message;
    // The quotes and fixed words take 31 bytes, so 32 spare suffice.
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view offendingText)
    : std::runtime_error(invalidIntegerMessage(offendingText))
{ }

} // namespace weight
