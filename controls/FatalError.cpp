// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/FatalError.h"

#include "controls/ErrorBox.h"
#include "controls/ErrorMessage.h"
#include "controls/TApplication.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace controls {

// The same text goes to standard error first, then into a box with no owner, which holds the
// caller until it is closed.
void ShowFatalError(const std::exception &error)
{
    if (Application)
        Application->LoadIcon();
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // One arg call fills all three places, so a "%1" inside the message stays as it is. The full
    // stop is added before shortening, so it survives in the kept tail.
    const QString text = QStringLiteral("Exception %1 in module %2.\n%3")
                             .arg(ExceptionClassName(error), module,
                                 ShortenedForDisplay(MessageWithFullStop(error.what())));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ErrorBox box(QStringLiteral("Application Error"), text, nullptr);
    box.exec();
}

} // namespace controls
