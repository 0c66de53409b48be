// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/QtArguments.h"

#include <QtGlobal>

namespace desktop {

// Fills storage completely before pointing values into its buffers. The closing null is not
// counted: the title, "-name", its value and one user argument give a count of 4 and five values.
QtArguments::QtArguments(int argc, char **argv, const QString &title)
{
    storage.push_back(title.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME")) {
        storage.push_back("-name");
        storage.push_back(PROGRAM_INSTALLED_NAME);
    }
    for (int i = 1; i < argc; ++i)
        storage.push_back(argv[i]);
    for (QByteArray &argument : storage)
        values.push_back(argument.data());
    values.push_back(nullptr);
    count = int(storage.size());
}

} // namespace desktop
