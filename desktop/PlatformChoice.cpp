// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/PlatformChoice.h"

#include <QtGlobal>

namespace desktop {

// Joins the platforms with semicolons, as in "wayland;xcb", and notes that it did, so that End,
// which the destructor repeats, removes only a value set here.
PlatformChoice::PlatformChoice(
    const DisplayEnvironment &environment, const QList<QByteArray> &platforms)
{
    if (environment.platform.isEmpty() && !platforms.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platforms.join(';'));
        chosen = true;
    }
}

void PlatformChoice::End()
{
    if (chosen)
        qunsetenv("QT_QPA_PLATFORM");
    chosen = false;
}

} // namespace desktop
