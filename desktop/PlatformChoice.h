// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/WindowSystem.h"

#include <QByteArray>
#include <QList>

namespace desktop {

// Qt reads the window systems to try from the environment (QT_QPA_PLATFORM)
// only while it starts; the program's choice is put there for that moment
// and taken back, unless the user made a choice of their own.
class PlatformChoice
{
public:
    PlatformChoice(const DisplayEnvironment &environment, const QList<QByteArray> &platforms);
    ~PlatformChoice() { End(); }
    PlatformChoice(const PlatformChoice &) = delete;
    PlatformChoice &operator=(const PlatformChoice &) = delete;

    // Once Qt has started.
    void End();

private:
    bool chosen = false;
};

} // namespace desktop
