// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/DesktopIdentity.h"

#include <QGuiApplication>

namespace desktop {

// Hands Qt the title given at run time and two build-time macros, which QStringLiteral requires to
// be string literals.
void identifyToDesktop(const QString &title)
{
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_DESKTOP_ID));
}

} // namespace desktop
