// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/StartupFailure.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// Qt's message handler is a plain function, so what it needs lives here, for
// the one start-up of the process.
QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        previous(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

StartupFailure::StartupFailure(const QString &title)
{
    QCoreApplication::setApplicationName(title);
    previous = qInstallMessageHandler(&handle);
}

void StartupFailure::End()
{
    if (ended)
        return;
    ended = true;
    qInstallMessageHandler(previous);
}

} // namespace desktop
