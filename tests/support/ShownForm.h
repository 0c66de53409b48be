// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/TApplication.h"

#include <memory>

// The main window as the program makes it: an application object, Form1
// created from its description and shown with a show command. Tests open
// one in init() and close it in cleanup().
class ShownForm
{
public:
    void open(int showCommand = controls::TApplication::ShowNormal);
    void close();

    // True once no top-level window is left, waiting a little for deferred
    // deletes; false if some window outlives the form.
    static bool noWindowsLeft();

private:
    std::unique_ptr<controls::TApplication> application;
};
