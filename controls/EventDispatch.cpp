// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/EventDispatch.h"

#include <cstdio>
#include <stdexcept>

namespace controls {

namespace {

// One display serves the whole program: whatever a handler throws ends up there, or on standard
// error while the display is empty.
ErrorDisplay &errorDisplay()
{
    static ErrorDisplay display;
    return display;
}

void show(const std::exception &error)
{
    if (errorDisplay())
        errorDisplay()(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}

} // namespace

void SetErrorDisplay(ErrorDisplay display)
{
    errorDisplay() = std::move(display);
}

void DispatchEvent(const TNotifyEvent &handler, QObject *sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        show(error);
    } catch (...) {
        // A thrown value of another type has no what() to show. As the function is noexcept, a
        // display that throws ends the program.
        show(std::runtime_error("Unknown exception"));
    }
}

} // namespace controls
