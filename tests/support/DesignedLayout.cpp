#include "DesignedLayout.h"

#include <QTest>

void addDesignedGeometryRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("Button1") << "Button1" << QRect(48, 184, 75, 25);
    QTest::newRow("Edit1") << "Edit1" << QRect(176, 72, 121, 21);
    QTest::newRow("Edit2") << "Edit2" << QRect(176, 136, 121, 21);
    QTest::newRow("Panel1") << "Panel1" << QRect(160, 184, 201, 41);
}
