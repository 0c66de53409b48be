// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ErrorBox.h"

#include <QLocale>

namespace controls {

ErrorBox::ErrorBox(const QString &title, const QString &text, QWidget *owner)
    : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner)
{
    setTextFormat(Qt::PlainText);
    // Its texts are English (the messages and Qt's own "OK"), whatever the
    // language of the form that owns it: assistive technology is told so.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void ErrorBox::setVisible(bool visible)
{
    if (visible) {
        QMessageBox::setVisible(true);
        keyboard.Hold(parentWidget());
    } else {
        // Before the box is hidden: the window manager picks the window to
        // activate next as the box disappears.
        keyboard.Release();
        QMessageBox::setVisible(false);
    }
}

} // namespace controls
