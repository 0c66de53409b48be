// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Program.h"
#include "controls/TApplication.h"

using controls::Application;

// The program's entry with a main block that throws something that is not a
// std::exception, as foreign code may.
int main(int argc, char *argv[])
{
    return controls::RunProgram(argc, argv, [] {
        Application->Initialize();
        throw 42;
    });
}
