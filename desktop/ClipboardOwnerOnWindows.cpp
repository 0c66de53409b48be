// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ClipboardOwner.h"

namespace desktop {

// Windows keeps the clipboard's text itself, or asks its owner with a limit
// of its own: Qt's paste is left as it is there.

bool clipboardOwnerAnswers(QClipboard::Mode, std::chrono::milliseconds)
{
    return true;
}

bool clipboardOwnerAnswers(QClipboard::Mode mode)
{
    return clipboardOwnerAnswers(mode, std::chrono::milliseconds(0));
}

} // namespace desktop
