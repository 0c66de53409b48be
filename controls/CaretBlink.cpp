// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/CaretBlink.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

namespace controls {

namespace {

int &blinkTime()
{
    static int milliseconds = CaretBlinkMilliseconds;
    return milliseconds;
}

} // namespace

int CaretBlinkTime()
{
    return blinkTime();
}

void SetCaretBlinkTime(int milliseconds)
{
    blinkTime() = milliseconds;
}

void CaretBlinkOnInput()
{
    if (!qGuiApp)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    // The desktop's own flash time, taken before the program first changes it.
    static const int desktopFlashTime = hints->cursorFlashTime();
    if (desktopFlashTime <= 0)
        return;
    static QPointer<QTimer> stop;
    if (!stop) {
        // The application owns it, so it goes before Qt does.
        stop = new QTimer(qGuiApp);
        stop->setSingleShot(true);
        QObject::connect(stop, &QTimer::timeout, stop, [] {
            // A flash time of 0 leaves the caret shown, not hidden.
            QGuiApplication::styleHints()->setCursorFlashTime(0);
        });
    }
    if (hints->cursorFlashTime() != desktopFlashTime)
        hints->setCursorFlashTime(desktopFlashTime);
    stop->start(blinkTime());
}

} // namespace controls
