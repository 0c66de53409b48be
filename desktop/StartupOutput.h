// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/WindowSystem.h"

#include <QByteArray>
#include <QList>

namespace desktop {

// While the windowing system starts, everything it says is held back: Qt's
// messages, and what the libraries below it write to standard error
// themselves (the Wayland library does, on a socket it cannot find). When
// no display can be used, Qt ends with a fatal message that would abort the
// process; instead the user gets one line naming what is missing, and exit
// code 1. Once a display is up, what was held is passed on, but for the
// complaints of the window systems tried before it. One at a time.
class StartupOutput
{
public:
    StartupOutput(
        const char *programName, DisplayEnvironment displays, QList<QByteArray> platforms);
    ~StartupOutput() { End(); }
    StartupOutput(const StartupOutput &) = delete;
    StartupOutput &operator=(const StartupOutput &) = delete;

    // Once the window system is up: passes on what was held.
    void End();

private:
    bool ended = false;
};

} // namespace desktop
