#pragma once

#include <QRect>
#include <QString>

// The window's designed geometry of the controls that do not size
// themselves, in device-independent pixels. Adds one row per control to the
// current data table, with the columns "name" and "designed".
void addDesignedGeometryRows();
