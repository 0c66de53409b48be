// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/PlatformFailure.h"
#include "desktop/StandardErrorCapture.h"
#include "desktop/WindowSystem.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <vector>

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
    ~StartupOutput() { end(); }
    StartupOutput(const StartupOutput &) = delete;
    StartupOutput &operator=(const StartupOutput &) = delete;

    // Once the window system is up: passes on what was held.
    void end();

private:
    struct Held
    {
        QtMsgType type;
        const char *category;
        QString text;
        bool askedFor; // switched on here, not by the user
    };

    // Qt's message handler and category filter are plain functions: they
    // reach the one StartupOutput of the process through `active`.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static void askForLoadErrors(QLoggingCategory *category);
    [[noreturn]] void endWithoutDisplay();

    static inline StartupOutput *active = nullptr;

    const char *name;
    DisplayEnvironment environment;
    QList<QByteArray> tried;
    QtMessageHandler previous = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    bool userAsksForLoadErrors = false;
    std::vector<Held> held;
    PlatformAttempts attempts;
    StandardErrorCapture standardError;
    bool ended = false;
};

} // namespace desktop
