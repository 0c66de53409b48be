// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace controls {

// Runs a program's main block the way every program of ours starts: bring up
// the windowing system (or end with one line on standard error and exit code
// 1 when there is no usable display), make the application object, run the
// block. An error that leaves the block is shown in an "Application Error"
// box and gives exit code 1. Returns the process's exit code.
int RunProgram(int &argc, char **argv, void (*mainBlock)());

} // namespace controls
