#include "controls/ErrorBox.h"

#include <QWindow>

namespace controls {

ErrorBox::ErrorBox(const QString &title, const QString &text, QWidget *owner)
    : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner)
{
    setTextFormat(Qt::PlainText);
}

ErrorBox::~ErrorBox()
{
    OwnerTakesFocus(true);
}

void ErrorBox::setVisible(bool visible)
{
    if (visible) {
        QMessageBox::setVisible(true);
        if (QWidget *owner = parentWidget())
            ownerWindow = owner->window()->windowHandle();
        OwnerTakesFocus(false);
    } else {
        // Before the box is hidden: the window manager picks the window to
        // activate next as the box disappears.
        OwnerTakesFocus(true);
        QMessageBox::setVisible(false);
    }
}

void ErrorBox::OwnerTakesFocus(bool takes)
{
    if (!ownerWindow || ownerHeld == !takes)
        return;
    ownerHeld = !takes;
    ownerWindow->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
}

} // namespace controls
