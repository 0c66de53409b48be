// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ShownControlCharacters.h"

namespace controls {

namespace {

constexpr char16_t firstControl = 0x00;
constexpr char16_t lastControl = 0x1f;
// The Control Pictures block pictures the C0 controls in their order.
constexpr char16_t firstPicture = 0x2400;

} // namespace

QString WithControlCharactersShown(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() <= lastControl)
            c = QChar(char16_t(firstPicture + (c.unicode() - firstControl)));
    }
    return text;
}

QString WithControlCharactersRestored(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= firstPicture && u <= firstPicture + lastControl)
            c = QChar(char16_t(firstControl + (u - firstPicture)));
    }
    return text;
}

} // namespace controls
