// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/TForm.h"

#include "ui_NotAButtonForm.h"

// A form whose description gives a click to a field, which has no click
// event. The handler it names is published, so only the control is wrong.
class TNotAButtonForm : public controls::TForm, public Ui::TNOTABUTTONFORM
{
    Q_OBJECT

public:
    using TForm::TForm;

    void Edit1Click(QObject *) { }

    static constexpr PublishedMethod<TNotAButtonForm> PublishedMethods[] = {
        {"Edit1Click", &TNotAButtonForm::Edit1Click},
    };
};
