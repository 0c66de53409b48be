// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/StartupFailure.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace desktop {

// Routes Qt's messages through a handler that turns a fatal one into a plain exit, from
// construction until end(). The static handler uses `active` unchecked, so `active` has to be set
// before the handler goes in and cleared after it is out.
void StartupFailure::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        active->previous(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, and before Qt gets to abort.
    std::_Exit(EXIT_FAILURE);
}

StartupFailure::StartupFailure(const QString &title)
{
    QCoreApplication::setApplicationName(title);
    active = this;
    previous = qInstallMessageHandler(&handle);
}

void StartupFailure::end()
{
    if (ended)
        return;
    ended = true;
    qInstallMessageHandler(previous);
    active = nullptr;
}

} // namespace desktop
