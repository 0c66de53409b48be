#include "BrokenForm.h"

#include "platform/Program.h"
#include "platform/TApplication.h"

using platform::Application;

TBrokenForm *BrokenForm = nullptr;

// The program's entry with a form that cannot be created.
int main(int argc, char *argv[])
{
    return platform::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(BrokenForm);
        Application->Run();
    });
}
