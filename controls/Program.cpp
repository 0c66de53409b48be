// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Program.h"

#include "controls/MainBlock.h"
#include "controls/Title.h"
#include "desktop/AccessibilityBus.h"
#include "desktop/CharacterLocale.h"
#include "desktop/InputMethodBus.h"
#include "desktop/QtArguments.h"
#include "desktop/SessionBus.h"
#include "desktop/StartupOutput.h"
#include "desktop/WhatIsMissing.h"
#include "desktop/WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace controls {

int RunProgram(int &argc, char **argv, void (*mainBlock)())
{
    const char *programName = argc > 0 && argv[0] ? argv[0] : "program";
    const desktop::DisplayEnvironment displays = desktop::DisplayEnvironment::ofProcess(argc, argv);
    const QList<QByteArray> platforms = desktop::platformsToTry(displays);
    if (platforms.isEmpty()) {
        desktop::sayCannotStart(programName,
            desktop::whatIsMissing(displays, desktop::platformsConsidered(displays, platforms)));
        return EXIT_FAILURE;
    }

    // Before Qt can wait for them; the accessibility stack is asked while Qt
    // starts, and the rest of it once Qt's display connection is there.
    const std::string silentBus = desktop::avoidSilentSessionBus();
    // Before Qt takes the locale from the environment.
    desktop::useUtf8Characters();
    const std::string silentInputMethod = desktop::avoidSilentInputMethod();
    desktop::AccessibilityStackQuestion accessibility;

    // The title is made from the name the program was started under, which
    // for a link is the link's name, not its target's.
    const QString startedAs = QString::fromLocal8Bit(programName);
    desktop::StartupOutput startup(programName, displays, platforms);
    desktop::PlatformChoice choice(displays, platforms);
    desktop::QtArguments qtArguments(argc, argv, TitleFromFileName(startedAs));
    QApplication qtApplication(qtArguments.count, qtArguments.values.data());
    choice.end();
    startup.end();
    if (!silentBus.empty()) {
        std::fprintf(stderr,
            "%s: the session bus '%s' does not answer; running without accessibility\n",
            programName, silentBus.c_str());
    } else if (const std::string silentPart = accessibility.avoidSilentStack();
               !silentPart.empty()) {
        // Before any control is made: the first to be given a text starts
        // Qt's accessibility bridge.
        std::fprintf(stderr, "%s: %s does not answer; running without accessibility\n", programName,
            silentPart.c_str());
    }
    if (!silentInputMethod.empty()) {
        std::fprintf(stderr,
            "%s: the input method's bus '%s' (ibus) does not answer; running without the input "
            "method\n",
            programName, silentInputMethod.c_str());
    }
    return RunMainBlock(startedAs, mainBlock);
}

} // namespace controls
