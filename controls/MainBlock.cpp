// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/MainBlock.h"

#include "controls/FatalError.h"
#include "controls/TApplication.h"

#include <cstdlib>
#include <stdexcept>

namespace controls {

int RunMainBlock(const QString &startedAs, void (*mainBlock)())
{
    // Declared outside the try block, so the application object and the forms it owns still exist
    // while a handler shows its box.
    TApplication application(startedAs);
    int exitCode = EXIT_SUCCESS;
    try {
        mainBlock();
        exitCode = application.ExitCode();
    } catch (const std::exception &error) {
        ShowFatalError(error);
        exitCode = EXIT_FAILURE;
    } catch (...) {
        ShowFatalError(std::runtime_error("Unknown exception"));
        exitCode = EXIT_FAILURE;
    }
    return exitCode;
}

} // namespace controls
