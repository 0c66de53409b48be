// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Program.h"

#include "controls/FatalError.h"
#include "controls/TApplication.h"
#include "controls/Title.h"
#include "desktop/CharacterLocale.h"
#include "desktop/PlatformChoice.h"
#include "desktop/QtArguments.h"
#include "desktop/SessionBus.h"
#include "desktop/StartupOutput.h"
#include "desktop/WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace controls {

int RunProgram(int &argc, char **argv, void (*mainBlock)())
{
    const char *programName = argc > 0 && argv[0] ? argv[0] : "program";
    const desktop::DisplayEnvironment displays = desktop::DisplayEnvironment::OfProcess(argc, argv);
    const QList<QByteArray> platforms = desktop::PlatformsToTry(displays);
    if (platforms.isEmpty()) {
        std::fprintf(stderr, "%s: cannot start: %s\n", programName,
            desktop::WhatIsMissing(displays, platforms).c_str());
        return EXIT_FAILURE;
    }

    // Before Qt can wait for it.
    const std::string silentBus = desktop::AvoidSilentSessionBus();
    // Before Qt takes the locale from the environment.
    desktop::UseUtf8Characters();

    // The title is made from the name the program was started under, which
    // for a link is the link's name, not its target's.
    const QString startedAs = QString::fromLocal8Bit(programName);
    desktop::StartupOutput startup(programName, displays, platforms);
    desktop::PlatformChoice choice(displays, platforms);
    desktop::QtArguments qtArguments(argc, argv, TitleFromFileName(startedAs));
    QApplication qtApplication(qtArguments.count, qtArguments.values.data());
    choice.End();
    startup.End();
    if (!silentBus.empty()) {
        std::fprintf(stderr,
            "%s: the session bus '%s' does not answer; running without accessibility\n",
            programName, silentBus.c_str());
    }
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
