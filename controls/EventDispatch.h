// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>

class QObject;

namespace controls {

// An event handler as the form description binds it: the control that
// raised the event is passed as Sender.
using TNotifyEvent = std::function<void(QObject *Sender)>;

// Where a failure that leaves an event handler is shown. The application
// object sets it while it exists; without one, the failure is written to
// standard error.
using ErrorDisplay = std::function<void(const std::exception &error)>;
void SetErrorDisplay(ErrorDisplay display);

// Runs an event handler on behalf of Qt. This is the one place where a
// failure leaving a handler is caught: it goes to the error display, and
// nothing unwinds into Qt's own frames.
void DispatchEvent(const TNotifyEvent &handler, QObject *sender) noexcept;

} // namespace controls
