// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Program.h"

#include "controls/MainBlock.h"
#include "controls/Title.h"
#include "desktop/StartupFailure.h"

#include <QApplication>

#include <windows.h>

#include <vector>

namespace controls {

namespace {

// The file the process was started from, as Windows names it: the title is
// made from its name whatever the command line called it.
QString programFilePath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size())
            return QString::fromWCharArray(path.data(), qsizetype(length));
        path.resize(path.size() * 2);
    }
}

} // namespace

int RunProgram(int &argc, char **argv, void (*mainBlock)())
{
    const QString startedAs = programFilePath();
    // Qt for Windows starts its `windows` platform unless the user names
    // another (QT_QPA_PLATFORM, -platform); there is no display to look for.
    desktop::StartupFailure failure(TitleFromFileName(startedAs));
    QApplication qtApplication(argc, argv);
    failure.end();
    return RunMainBlock(startedAs, mainBlock);
}

} // namespace controls
