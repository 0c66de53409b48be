/*
 * Runs a handler, if one is set, and hands whatever it throws to ShowException.
 */
#include "platform/EventDispatch.h"

#include "platform/TApplication.h"

#include <stdexcept>

namespace platform {

void DispatchEvent(const TNotifyEvent &handler, QObject *sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        Application->ShowException(error);
    } catch (...) {
        // ShowException is given a std::exception, so a thrown int, say, is wrapped.
        Application->ShowException(std::runtime_error("Unknown exception"));
    }
}

} // namespace platform
