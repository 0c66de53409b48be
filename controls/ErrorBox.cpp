// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ErrorBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>

namespace controls {

namespace {

// The style makes the OK button's icon anew for each box, and each new icon
// leaves its drawn pixmaps in Qt's pixmap cache under a key of its own:
// about 2 KB for every box shown, until the cache is full. Every box's OK
// button shows the first box's icon instead, drawn once. It goes before Qt
// does.
QIcon sharedOkIcon(const QIcon &made)
{
    static QIcon *shared = nullptr;
    if (!shared) {
        shared = new QIcon(made);
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    }
    return *shared;
}

} // namespace

ErrorBox::ErrorBox(const QString &title, const QString &text, QWidget *owner)
    : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner)
{
    setTextFormat(Qt::PlainText);
    // Its texts are English (the messages and Qt's own "OK"), whatever the
    // language of the form that owns it: assistive technology is told so.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (QAbstractButton *ok = button(QMessageBox::Ok); ok && !ok->icon().isNull())
        ok->setIcon(sharedOkIcon(ok->icon()));
}

void ErrorBox::setVisible(bool visible)
{
    if (visible) {
        QMessageBox::setVisible(true);
        keyboard.hold(parentWidget());
    } else {
        // Before the box is hidden: the window manager picks the window to
        // activate next as the box disappears.
        keyboard.release();
        QMessageBox::setVisible(false);
    }
}

} // namespace controls
