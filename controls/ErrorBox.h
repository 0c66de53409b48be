// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/ActivationPolicy.h"

#include <QMessageBox>

namespace controls {

// The box every error is shown in: the stop icon, one OK button, the text
// shown as plain text (whatever was typed is never read as markup). While it
// is open, a click on its owner leaves it the keyboard (BoxKeepsKeyboard).
class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &title, const QString &text, QWidget *owner);

    void setVisible(bool visible) override;

private:
    desktop::BoxKeepsKeyboard keyboard{*this};
};

} // namespace controls
