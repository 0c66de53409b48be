// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ShownControlCharacters.h"

#include <algorithm>

namespace controls {

namespace {

constexpr char16_t firstControl = 0x00;
constexpr char16_t lastControl = 0x1f;
// The Control Pictures block pictures the C0 controls in their order.
constexpr char16_t firstPicture = 0x2400;

bool isControl(QChar c)
{
    return c.unicode() <= lastControl;
}

bool isPicture(QChar c)
{
    return c.unicode() >= firstPicture && c.unicode() <= firstPicture + lastControl;
}

} // namespace

QString WithControlCharactersShown(QString text)
{
    // A text without any is handed on as it is, not copied.
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    for (QChar &c : text) {
        if (isControl(c))
            c = QChar(char16_t(firstPicture + (c.unicode() - firstControl)));
    }
    return text;
}

QString WithControlCharactersRestored(QString text)
{
    if (std::none_of(text.cbegin(), text.cend(), isPicture))
        return text;
    for (QChar &c : text) {
        if (isPicture(c))
            c = QChar(char16_t(firstControl + (c.unicode() - firstPicture)));
    }
    return text;
}

} // namespace controls
