// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ShownFormSuite.h"

#include "ui/Unit1.h"

#include <QTest>

// Wraps each test function in the form's life; when the window never becomes active, init returns
// before afterShow.
void ShownFormSuite::init()
{
    beforeShow();
    shown.open();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    afterShow();
}

void ShownFormSuite::cleanup()
{
    beforeClose();
    shown.close();
    QVERIFY(ShownForm::noWindowsLeft());
}
