// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace controls {

// Once Qt is up: makes the application object, titled after the program file
// `startedAs`, and runs the program's main block. An error that leaves the
// block is shown in an "Application Error" box and gives exit code 1.
// Returns the process's exit code.
int RunMainBlock(const QString &startedAs, void (*mainBlock)());

} // namespace controls
