// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QDialogButtonBox;

namespace controls {

// The row of buttons of a message box to assistive technology: a plain
// container, labelled by the box's message.
//
// Why: a screen reader on AT-SPI puts on a braille display, before the
// focused button, the labelled containers it lies in, and speaks only those
// that are not there for layout alone, which a plain container is. So the
// message is on the braille line of the box's OK button, while speech still
// has it once, from the box itself. The message does not name the row as
// its label in return: a label that labels something is read as part of
// that thing and no longer as the box's own text, which is how the box's
// message gets spoken.
class BoxButtonsAccessible : public QAccessibleWidget
{
public:
    explicit BoxButtonsAccessible(QDialogButtonBox *buttons);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
};

} // namespace controls
