// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace controls {

// The application's title, made from the program file's name: no folder,
// nothing from the first "." on, and every character after the first in
// lower case, so "/opt/WEIGHT.EXE" gives "Weight".
QString TitleFromFileName(const QString &filePath);

} // namespace controls
