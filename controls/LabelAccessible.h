// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace controls {

// The text of a label as a Text interface: its plain text, read only, in
// one run of attributes that says its language (TextLanguage), so that a
// screen reader that chooses its voice by the text's language can.
class StaticTextInterface : public QAccessibleTextInterface
{
public:
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    // The label whose text this is; null once it is gone.
    virtual const QLabel *label() const = 0;
};

// A caption on the form, or the message of an error box, to assistive
// technology: as Qt presents a label (a static text named by its text,
// labelling its buddy), with its text also as a Text interface
// (StaticTextInterface), which Qt 6.4 does not give a label.
class LabelAccessible : public QAccessibleWidget, public StaticTextInterface
{
public:
    explicit LabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    using StaticTextInterface::text;

protected:
    const QLabel *label() const override;
};

} // namespace controls
