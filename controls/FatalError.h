// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>

namespace controls {

// The last resort for an error that leaves a program's main block: a stop
// box without owner, captioned "Application Error", naming the error's class
// and the program's module and giving its message; the same text goes to
// standard error. Returns once the user has closed the box.
void ShowFatalError(const std::exception &error);

} // namespace controls
