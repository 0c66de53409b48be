// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

void ShownForm::open(int showCommand)
{
    application = std::make_unique<controls::TApplication>(QCoreApplication::applicationFilePath());
    application->CreateForm(Form1);
    application->ShowMainForm(showCommand);
}

void ShownForm::close()
{
    application.reset();
    // The icon belongs to the program's run; the next test starts without.
    QApplication::setWindowIcon(QIcon());
}

bool ShownForm::noWindowsLeft()
{
    return QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); });
}
