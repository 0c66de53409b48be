// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window. Its layout lives in Unit1.ui; Button1Click, bound there to
// Button1's click, hands the two field texts to weight::AssessWeight and puts
// the verdict into Panel1. A conversion error is not caught here: the event
// binding passes it to the application's error display.

#include "controls/TForm.h"

#include "ui_Unit1.h"

class TForm1 : public controls::TForm, public Ui::TFORM1
{
    Q_OBJECT

public:
    using TForm::TForm;

    void Button1Click(QObject *Sender);

    static constexpr PublishedMethod<TForm1> PublishedMethods[] = {
        {"Button1Click", &TForm1::Button1Click},
    };
};

extern TForm1 *Form1;
