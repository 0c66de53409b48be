// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace weight {

// Raised when a text is not a whole number. The message quotes the text
// exactly as given and has no closing full stop: whoever shows it adds one.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(std::string_view offendingText);
};

} // namespace weight
