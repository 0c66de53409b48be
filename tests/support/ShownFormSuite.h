// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ShownForm.h"

#include <QObject>

// The base of a Qt Test suite whose every test function starts with Form1
// shown and active and ends with no window left. A suite adds to either
// end by overriding the steps below; a test function may close and reopen
// `shown` itself.
class ShownFormSuite : public QObject
{
    Q_OBJECT

protected:
    ShownForm shown;

    virtual void beforeShow() { }
    // Once the window is active.
    virtual void afterShow() { }
    virtual void beforeClose() { }

private slots:
    void init();
    void cleanup();
};
