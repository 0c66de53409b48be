#include "platform/TEdit.h"

#include <QFocusEvent>

#include <limits>

namespace platform {

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const
{
    return text().toStdString();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret where it lands; the window becoming active
    // again gives the focus back where it was, selection and all.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason)
        selectAll();
}

} // namespace platform
