// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/LabelAccessible.h"

#include "controls/TextLanguage.h"

#include <QLabel>

namespace controls {

// No text is ever selected, but both offsets are still written, so a caller reads an empty range
// and not its own uninitialised variables.
void StaticTextInterface::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int StaticTextInterface::selectionCount() const
{
    return 0;
}

void StaticTextInterface::addSelection(int, int) { }

void StaticTextInterface::removeSelection(int) { }

void StaticTextInterface::setSelection(int, int, int) { }

int StaticTextInterface::cursorPosition() const
{
    return 0;
}

void StaticTextInterface::setCursorPosition(int) { }

QString StaticTextInterface::text(int startOffset, int endOffset) const
{
    const QLabel *shown = label();
    // A reversed range has to stop here: text(5, 4) would ask mid() for a length of -1, which
    // means everything from position 5 on.
    if (!shown || startOffset > endOffset)
        return QString();
    // An end beyond the text is cut off by mid(): for "Name:", text(2, 99) gives "me:".
    return shown->text().mid(startOffset, endOffset - startOffset);
}

int StaticTextInterface::characterCount() const
{
    const QLabel *shown = label();
    return shown ? int(shown->text().size()) : 0;
}

QRect StaticTextInterface::characterRect(int) const
{
    return QRect();
}

int StaticTextInterface::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void StaticTextInterface::scrollToSubstring(int, int) { }

// The offset asked about does not matter, as the one run covers the whole text: 0 to 5 for
// "Name:", and 0 to 0 when the label is gone.
QString StaticTextInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return LanguageAttribute(label());
}

LabelAccessible::LabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{ }

const QLabel *LabelAccessible::label() const
{
    // The cast holds because the constructor takes nothing but a QLabel. Once that is destroyed
    // widget() is null, and so is the result, which the Text methods check for.
    return static_cast<const QLabel *>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the label takes precedence over its text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> LabelAccessible::relations(
    QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // `match` is a set of flags, so it is tested by bit. The relation tells what the buddy is to
    // this label: it is the one being labelled.
    if ((match & QAccessible::Labelled) && label()->buddy())
        related.append(
            {QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    return related;
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast is needed because the caller gets a bare void pointer and takes it for a
    // QAccessibleTextInterface; with two base classes, that part lies at another address than
    // `this`.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

} // namespace controls
