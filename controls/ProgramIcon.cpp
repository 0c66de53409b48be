// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ProgramIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace controls {

QIcon ProgramIcon()
{
    // Each is read as the PNG it is: left to find out, Qt asks the MIME
    // database and loads every image format plug-in (GIF, ICO, JPEG with its
    // library), about 1 MiB that stays resident.
    QIcon icon;
    for (const char *name : {":/MAINICON", ":/MAINICON-64", ":/MAINICON-128"}) {
        QImageReader reader(QLatin1String(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace controls
