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
    QString typed = text();
    // A pasted NUL stays in the field, but would end any message that quotes
    // the text at that point; it is read as the visible symbol for NUL, which
    // is no more a digit than NUL is.
    typed.replace(QChar(u'\0'), QChar(u'\u2400'));
    return typed.toStdString();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret where it lands. The window becoming active
    // again, or a menu closing (the field's own, say, after Paste), gives the
    // focus back where it was, selection and all.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason
        && reason != Qt::PopupFocusReason)
        selectAll();
}

} // namespace platform
