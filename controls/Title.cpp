// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Title.h"

#include <QFileInfo>

namespace controls {

// Cuts the path to its file name, then the extension, then lowers the case.
QString TitleFromFileName(const QString &filePath)
{
    QString name = QFileInfo(filePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    // With "My.App.exe" this leaves "My"; ".hidden" leaves nothing.
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

} // namespace controls
