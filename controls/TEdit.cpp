// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TEdit.h"

#include "controls/CaretBlink.h"
#include "controls/ShownControlCharacters.h"
#include "desktop/ClipboardOwner.h"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace controls {

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(LongestText);
}

void TEdit::paste()
{
    // An owner that does not answer gives nothing, now or after Qt's wait.
    if (isReadOnly() || !desktop::clipboardOwnerAnswers(QClipboard::Clipboard))
        return;
    insertWhatFits(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void TEdit::insertWhatFits(const QString &text)
{
    if (isReadOnly())
        return;
    const qsizetype room = LongestText - (QLineEdit::text().size() - selectedText().size());
    insert(WithControlCharactersShown(
        text.size() > room ? text.left(std::max<qsizetype>(room, 0)) : text));
}

void TEdit::copy() const
{
    if (hasSelectedText() && echoMode() == Normal)
        QGuiApplication::clipboard()->setText(WithControlCharactersRestored(selectedText()));
}

void TEdit::cut()
{
    if (!hasSelectedText() || echoMode() != Normal || isReadOnly())
        return;
    copy();
    del();
}

bool TEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        CaretBlinkOnInput();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection, as Qt's line edit does.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        if (desktop::clipboardOwnerAnswers(QClipboard::Selection))
            insertWhatFits(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

std::string TEdit::EnteredText() const
{
    QString typed = WithControlCharactersRestored(text());
    // A NUL would end any message that quotes the text at that point; it is
    // read as the visible symbol for NUL, as the field shows it, which is no
    // more a digit than NUL is.
    typed.replace(QChar(u'\0'), QChar(u'\u2400'));
    return typed.toStdString();
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // A click places the caret where it lands. The window becoming active
    // again, or a menu closing (the field's own, say, after Paste), gives the
    // focus back where it was, selection and all.
    const bool selects = reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason
        && reason != Qt::PopupFocusReason;
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    // Qt reports the selection a line edit makes as it takes the focus
    // before it reports the focus (QWidget::setFocus tells assistive
    // technology once the focus-in event is handled), and a screen reader
    // then speaks the value and "selected" before the field's name, then
    // both again. So, while assistive technology listens, the text is
    // selected once Qt has reported the focus, as the event loop next turns,
    // unless the caret or the selection has been set meanwhile.
    // Seen on Qt 6.4 (Debian 12), not reported upstream; the bound is Debian
    // 13's Qt 6.8, where it was not measured.
    if (selects && QAccessible::isActive()) {
        QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&withoutSelecting);
        QMetaObject::invokeMethod(
            this,
            [this, caret = cursorPosition(), start = selectionStart(),
                length = selectedText().size()] {
                if (hasFocus() && cursorPosition() == caret && selectionStart() == start
                    && selectedText().size() == length)
                    selectAll();
            },
            Qt::QueuedConnection);
        return;
    }
#endif
    QLineEdit::focusInEvent(event);
    if (selects)
        selectAll();
}

} // namespace controls
