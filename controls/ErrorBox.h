#pragma once

#include <QMessageBox>
#include <QPointer>

class QWindow;

namespace controls {

// The box every error is shown in: the stop icon, one OK button, the text
// shown as plain text (whatever was typed is never read as markup).
//
// While it is open its owner does not take the keyboard from the window
// manager: the owner is disabled for as long as the box is up, and a window
// manager that activates a window on a click (KWin does, modal box or not)
// would otherwise give it the focus, leaving the box inactive and, once the
// box closes, no window active at all. The owner takes the focus again just
// before the box goes, so the window manager can hand it back.
class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &title, const QString &text, QWidget *owner);
    ~ErrorBox() override;

    void setVisible(bool visible) override;

private:
    void OwnerTakesFocus(bool takes);

    QPointer<QWindow> ownerWindow;
    bool ownerHeld = false;
};

} // namespace controls
