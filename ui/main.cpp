// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Program.h"
#include "controls/TApplication.h"
#include "ui/Unit1.h"

using controls::Application;

// Runs the startup steps inside RunProgram, whose result becomes the exit code; Form1 goes to
// CreateForm before Run.
int main(int argc, char *argv[])
{
    return controls::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
