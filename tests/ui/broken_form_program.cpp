// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "BrokenForm.h"

#include "controls/Program.h"
#include "controls/TApplication.h"

using controls::Application;

TBrokenForm *BrokenForm = nullptr;

// The program's entry with a form that cannot be created.
int main(int argc, char *argv[])
{
    return controls::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(BrokenForm);
        Application->Run();
    });
}
