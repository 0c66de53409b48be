// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace controls {

// Runs a program's main block the way every program of ours starts: bring up
// the windowing system (or end with exit code 1 when it cannot start, saying
// why in one line on standard error, or on Windows in Qt's box), make the
// application object, run the block. An error that leaves the block is shown
// in an "Application Error" box and gives exit code 1. Returns the process's
// exit code. Program.cpp does it for X11 and Wayland, ProgramOnWindows.cpp
// for Windows.
int RunProgram(int &argc, char **argv, void (*mainBlock)());

} // namespace controls
