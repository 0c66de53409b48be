// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/TForm.h"

#include "ui_BrokenForm.h"

// A form whose description binds a click to a handler it does not publish,
// so that creating it fails the way a damaged description would. It has a
// font of its own, as a real form has, so that the application's font is
// the form's when the failure comes.
class TBrokenForm : public controls::TForm, public Ui::TBROKENFORM
{
    Q_OBJECT

public:
    using TForm::TForm;

    void Button1Click(QObject *) { }

    static constexpr PublishedMethod<TBrokenForm> PublishedMethods[] = {
        {"Button1Click", &TBrokenForm::Button1Click},
    };
};
