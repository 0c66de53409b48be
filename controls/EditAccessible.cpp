// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/EditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace controls {

// Modelled on Qt's own interface for a line edit (QAccessibleLineEdit in
// qtbase's src/widgets/accessible/simplewidgets.cpp, which is private):
// everything but the attribute runs and the items at the end of the text
// answers as it does, and the bodies follow its own.

EditAccessible::EditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *EditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

bool EditAccessible::showsText() const
{
    return edit()->echoMode() == QLineEdit::Normal;
}

QString EditAccessible::text(QAccessible::Text t) const
{
    QString value;
    if (t == QAccessible::Value) {
        if (showsText())
            value = edit()->text();
        else if (edit()->echoMode() != QLineEdit::NoEcho)
            value = QString(edit()->text().size(), u'*');
    }
    if (value.isEmpty())
        value = QAccessibleWidget::text(t);
    if (value.isEmpty() && t == QAccessible::Description)
        value = edit()->placeholderText();
    return value;
}

void EditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString accepted = text;
    if (const QValidator *validator = edit()->validator()) {
        int position = 0;
        if (validator->validate(accepted, position) != QValidator::Acceptable)
            return;
    }
    edit()->setText(accepted);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.passwordEdit = !showsText();
    state.selectableText = true;
    return state;
}

void *EditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void EditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + int(edit()->selectedText().size());
}

int EditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || !showsText())
        return QString();
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

// -2 is AT-SPI's offset of the caret, -1 the text's end. A text that is not
// shown (a password's) has no items: Qt's search reads it through text(),
// which gives nothing for it.

int EditAccessible::offsetOrCaret(int offset) const
{
    return offset == -2 ? cursorPosition() : offset;
}

QString EditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(
        offsetOrCaret(offset), boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(
        offsetOrCaret(offset), boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    const int at = offset == -1 ? characterCount() : offsetOrCaret(offset);
#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
    // At the end of the text no word or sentence begins. Qt 6.4 and 6.8
    // never answer there: the search for the end of the item starts past the
    // last boundary and does not stop, and the program would hang as soon
    // as a screen reader asks, which Orca does when Ctrl+Left or Ctrl+Right
    // moves the caret by words. Qt 6.11 answers (nothing, at -1).
    if (showsText() && at == characterCount()
        && (boundaryType == QAccessible::WordBoundary
            || boundaryType == QAccessible::SentenceBoundary)) {
        *startOffset = *endOffset = at;
        return QString();
    }
#endif
    return QAccessibleTextInterface::textAtOffset(at, boundaryType, startOffset, endOffset);
}

int EditAccessible::characterCount() const
{
    return int(edit()->text().size());
}

QRect EditAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    // Where the caret would stand before it, as Qt's interface measures it:
    // from the start of the text, without the field's scrolling, the
    // fraction dropped.
    const QFontMetrics metrics(edit()->font());
    const QPoint topLeft(
        int(QFontMetricsF(edit()->font()).horizontalAdvance(edit()->text().left(offset))),
        edit()->textMargins().top());
    return QRect(edit()->mapToGlobal(topLeft),
        QSize(metrics.horizontalAdvance(character), metrics.height()));
}

int EditAccessible::offsetAtPoint(const QPoint &point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The field has no attributes of its own: one run holds all of its
    // text, and an offset outside the text (or an empty text) gets an empty
    // run where it is.
    const int count = characterCount();
    if (offset >= 0 && offset < count) {
        *startOffset = 0;
        *endOffset = count;
    } else {
        *startOffset = *endOffset = offset;
    }
    return QString();
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
}

void EditAccessible::insertText(int offset, const QString &text)
{
    edit()->setText(edit()->text().insert(offset, text));
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace controls
