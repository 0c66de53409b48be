// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>
#include <string_view>

namespace controls {

// The text an error box shows for a message: a "." is appended when the
// message's last byte sorts above "." (so a message that already ends in a
// full stop, or in "!", gets none).
QString MessageWithFullStop(std::string_view utf8Message);

// A message so long that it could not be laid out on a screen keeps its
// beginning and its end, with an ellipsis in the middle.
QString ShortenedForDisplay(const QString &message);

// The readable class name of an exception, e.g. "weight::EConvertError".
QString ExceptionClassName(const std::exception &error);

} // namespace controls
