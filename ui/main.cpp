#include "platform/Program.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

using platform::Application;

int main(int argc, char *argv[])
{
    return platform::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
