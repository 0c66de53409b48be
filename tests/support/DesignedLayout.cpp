// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "DesignedLayout.h"

#include <QTest>

namespace designed {

// Both functions walk the same control table, one to look up a place by its exact, case-sensitive
// name, the other to turn each entry into a test row.
QRect geometryOf(const QString &name)
{
    for (const Control &control : Controls) {
        if (name == QLatin1String(control.name))
            return control.geometry;
    }
    return {};
}

} // namespace designed

void addDesignedGeometryRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    for (const designed::Control &control : designed::Controls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.geometry;
}
