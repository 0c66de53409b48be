#include "ShownForm.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

void ShownForm::open(int showCommand)
{
    application = std::make_unique<platform::TApplication>(QCoreApplication::applicationFilePath());
    platform::Application = application.get();
    platform::Application->CreateForm(Form1);
    platform::Application->ShowMainForm(showCommand);
}

void ShownForm::close()
{
    application.reset();
    platform::Application = nullptr;
    Form1 = nullptr;
    // The icon belongs to the program's run; the next test starts without.
    QApplication::setWindowIcon(QIcon());
}

bool ShownForm::noWindowsLeft()
{
    return QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); });
}
