// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/EventDispatch.h"

#include <QPushButton>

namespace controls {

// A push button whose click runs the handler that the form description binds
// to its OnClick event. Besides a click and Space, Enter activates it while
// it has the focus (without Shift, Ctrl or Alt), as it does in dialogs, and
// the arrow keys walk the window's tab order.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace controls
