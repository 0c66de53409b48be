// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

namespace desktop {

// Holds back what the process writes to standard error, the C library's
// stream and the descriptor alike: libraries below Qt write there
// themselves (the Wayland library its complaints, libxcb the reason an X
// server gives for refusing a connection). Linux only; elsewhere nothing is
// held.
class StandardErrorCapture
{
public:
    StandardErrorCapture() = default;
    ~StandardErrorCapture() { end(); }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    // From now on, what is written is held. Does nothing while holding.
    void begin();
    // Writes go to standard error again; returns what was held.
    QByteArray end();

private:
    int captured = -1;
    int savedStandardError = -1;
};

} // namespace desktop
