// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>

// Waits for a modal message box, reads it, and closes it with Return, as a
// user would. Make one, then trigger the box; when the triggering call
// returns, `seen` says what the box showed. It looks only while a box could
// run its own event loop, so it costs next to nothing between presses.
class ErrorBoxWatcher
{
public:
    struct Seen
    {
        bool shown = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttonCount = 0;
        Qt::TextFormat format = Qt::AutoText;
        QWidget *owner = nullptr;
        bool fitsOnScreen = false;
        bool okVisible = false;
        QFont font;
    };

    // The next box only, or every box for as long as the watcher lives.
    enum Boxes { NextBox, EveryBox };
    // `alsoRead` is given each box before it is closed, for what Seen does
    // not hold.
    explicit ErrorBoxWatcher(
        Boxes boxes = NextBox, std::function<void(QMessageBox &box)> alsoRead = {});
    ErrorBoxWatcher(const ErrorBoxWatcher &) = delete;
    ErrorBoxWatcher &operator=(const ErrorBoxWatcher &) = delete;

    // What the last box showed, and how many boxes were closed.
    Seen seen;
    int count = 0;

private:
    QTimer poll;
};
