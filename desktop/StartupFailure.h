// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

namespace desktop {

// How a program ends on Windows when Qt cannot start its window system (the
// platform plug-in missing or unloadable, say). A program started from
// Explorer has no terminal, so Qt itself shows why in a stop box, captioned
// with the application name: that is set to the title for it. Qt then ends
// the process with a fatal message, which would abort it; instead the
// message goes to standard error, for a console that has one, and the
// process exits with code 1. Other messages pass on to Qt's handler. One at
// a time, from before Qt starts until it has.
class StartupFailure
{
public:
    explicit StartupFailure(const QString &title);
    ~StartupFailure() { end(); }
    StartupFailure(const StartupFailure &) = delete;
    StartupFailure &operator=(const StartupFailure &) = delete;

    // Once Qt has started.
    void end();

private:
    // Qt's message handler is a plain function: it reaches the one
    // StartupFailure of the process through `active`.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    static inline StartupFailure *active = nullptr;

    QtMessageHandler previous = nullptr;
    bool ended = false;
};

} // namespace desktop
