// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>

#include <chrono>

namespace desktop {

// On X11 a paste asks the program that owns the clipboard (or, for the
// middle button, the selection) for its text and waits for it: Qt 6.4 waits
// a fixed five seconds for each of the requests a paste makes, on the main
// thread, so an owner that has stopped freezes the window for fifteen
// seconds a paste and gives nothing. Before a paste, a field asks the owner
// whether it answers at all, with a limit of its own, from a connection to
// the X server of its own, so that Qt's never sees the question.

// Whether the owner of the clipboard or selection `mode` answers a request
// for the kinds of data it offers (TARGETS) within `patience`. True as well
// when there is no owner, when the program owns it itself, and off X11,
// where Qt's paste is left as it is.
bool clipboardOwnerAnswers(QClipboard::Mode mode, std::chrono::milliseconds patience);

// The same with the patience a paste is given: a second, far beyond the
// milliseconds any running owner takes to answer, and a short freeze for a
// person pressing Ctrl+V.
bool clipboardOwnerAnswers(QClipboard::Mode mode);

} // namespace desktop
