// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/DisplayAnswer.h"
#include "desktop/PlatformFailure.h"
#include "desktop/WindowSystem.h"

#include <QByteArray>
#include <QList>

#include <string>

namespace desktop {

// Names what kept the program from starting, for the one line it prints on
// standard error when none of `considered` (platformsConsidered) could be
// started. For each: the window system that is not installed or could not
// be loaded, as `failures` tell; else the display that does not answer,
// refused the connection, or answers while its window system did not
// start, as `answers` tell. A display nobody asked is taken for one that
// does not answer.
std::string whatIsMissing(const DisplayEnvironment &environment,
    const QList<QByteArray> &considered, const PlatformFailures &failures = {},
    const DisplayAnswers &answers = {});

// Writes that line: "PROGRAM: cannot start: WHAT".
void sayCannotStart(const char *programName, const std::string &whatIsMissing);

} // namespace desktop
