// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// The window as it was designed, in device-independent pixels: the one place
// every test takes it from.
namespace designed {

// Where the window's frame opens and its outer size, frame included.
constexpr QRect Window(251, 151, 386, 287);

// The window's colour behind everything, and that of the captions' and the
// verdict's text.
constexpr QRgb SkyBlue = qRgb(166, 202, 240);
constexpr QRgb Fuchsia = qRgb(255, 0, 255);

// The controls that do not size themselves, with their places in the
// window's client area.
struct Control
{
    const char *name;
    QRect geometry;
};
constexpr Control Controls[] = {
    {"Button1", QRect(48, 184, 75, 25)},
    {"Edit1", QRect(176, 72, 121, 21)},
    {"Edit2", QRect(176, 136, 121, 21)},
    {"Panel1", QRect(160, 184, 201, 41)},
};

// The designed place of the control of that name; a null rectangle for any
// other name.
QRect geometryOf(const QString &name);

} // namespace designed

// Adds one row per control of designed::Controls to the current data table,
// with the columns "name" and "designed".
void addDesignedGeometryRows();
