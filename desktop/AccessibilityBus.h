// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace desktop {

// Qt's accessibility bridge starts the first time anything asks whether
// accessibility is on (the first control given a text, while the form is
// built), on the main thread, and on the way it waits for every part of the
// desktop's accessibility stack: it reads the session's accessibility status
// from the bus launcher (org.a11y.Status on the session bus; 25 s for each of
// its two reads when the launcher does not answer), connects to the
// accessibility bus (AT_SPI_BUS_ADDRESS; or, given a session bus, the
// launcher's GetAddress and the X root window's AT_SPI_BUS; with no limit at
// all when the bus takes the connection and never answers) and, when the
// status is on, registers the program with the bus's registry (25 s for each
// of two calls). Any of them stopped would keep the window from showing, or
// leave it black and deaf. So before the bridge starts, the program asks
// each of them once, with a time limit, and runs without accessibility when
// one does not answer.

// Where Qt's bridge would look for the accessibility stack, read as Qt reads
// it.
struct AccessibilityStack
{
    std::string explicitBus; // AT_SPI_BUS_ADDRESS, which overrides the rest
    std::string sessionBus; // where the bus launcher serves the status
    std::string rootWindowBus; // the X root window's AT_SPI_BUS
    bool alwaysOn = false; // QT_LINUX_ACCESSIBILITY_ALWAYS_ON

    // The process's environment and, once Qt has started on X11, Qt's
    // display connection.
    static AccessibilityStack ofProcess();
};

// Asks the parts of `stack` that Qt's bridge would wait for, each at most
// `patience`, in the order the bridge meets them. Returns the part that did
// not answer, in words for the one line that says so ("the accessibility
// bus 'unix:path=…'"); empty when each answered or is not there at all (Qt
// finds out at once that a missing part is missing).
std::string silentAccessibilityPart(
    const AccessibilityStack &stack, std::chrono::milliseconds patience);

// The question the program asks at start-up, in two halves. What the
// environment and the session bus name is asked on a thread of its own
// while Qt starts, so that a stack that answers costs the start-up nothing;
// the X root window's bus, which only Qt's display connection reads, once
// Qt's application object exists.
class AccessibilityStackQuestion
{
public:
    // To be made before Qt starts, once the session bus has been asked.
    AccessibilityStackQuestion();
    ~AccessibilityStackQuestion();
    AccessibilityStackQuestion(const AccessibilityStackQuestion &) = delete;
    AccessibilityStackQuestion &operator=(const AccessibilityStackQuestion &) = delete;

    // To be called once Qt's application object exists and before anything
    // asks whether accessibility is on. When a part of the stack did not
    // answer within a second, AT_SPI_BUS_ADDRESS is set, for the rest of
    // the run, to an address that names no bus, which Qt's bridge then
    // takes in place of every other and gives up on at once. Returns the
    // silent part for the one line that says so; empty when nothing was
    // changed.
    std::string avoidSilentStack();

private:
    struct Asked;
    std::unique_ptr<Asked> asked;
    std::thread asking;
};

} // namespace desktop
