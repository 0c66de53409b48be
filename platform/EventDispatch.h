#pragma once

#include <functional>

class QObject;

namespace platform {

// An event handler as the form description binds it: the control that
// raised the event is passed as Sender.
using TNotifyEvent = std::function<void(QObject *Sender)>;

// Runs an event handler on behalf of Qt. This is the one place where a
// failure leaving a handler is caught: it goes to the application's error
// display, and nothing unwinds into Qt's own frames.
void DispatchEvent(const TNotifyEvent &handler, QObject *sender) noexcept;

} // namespace platform
