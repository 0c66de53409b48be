// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ClipboardOwner.h"

namespace desktop {

// Windows keeps the clipboard's text itself, or asks its owner with a limit
// of its own: Qt's paste is left as it is there.

bool ClipboardOwnerAnswers(QClipboard::Mode, std::chrono::milliseconds)
{
    return true;
}

bool ClipboardOwnerAnswers(QClipboard::Mode mode)
{
    return ClipboardOwnerAnswers(mode, std::chrono::milliseconds(0));
}

} // namespace desktop
