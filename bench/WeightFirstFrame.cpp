// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The real program, started exactly as ui/main.cpp starts it, with a watcher
// on Form1 that stops it once its first frame is painted (or, with
// "--click N", first presses OK N times and times each verdict's repaint).
// The program itself has no such mode: this executable exists for bench/run.sh.

#include "bench/FirstFrame.h"
#include "controls/Program.h"
#include "controls/TApplication.h"
#include "ui/Unit1.h"

#include <QApplication>

using controls::Application;

namespace {

bench::Options options;

// Two weights whose verdicts differ, so every press changes the panel.
void fillFields(int round)
{
    Form1->Edit1->setText(round % 2 ? QStringLiteral("65") : QStringLiteral("80"));
    Form1->Edit2->setText(QStringLiteral("170"));
}

void pressOk(int)
{
    bench::ClickInTheMiddle(Form1->Button1);
}

} // namespace

int main(int argc, char *argv[])
{
    options = bench::TakeOptions(argc, argv);
    return controls::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        bench::WatchFirstFrame(Form1, options, Form1->Panel1, pressOk, fillFields);
        Application->Run();
    });
}
