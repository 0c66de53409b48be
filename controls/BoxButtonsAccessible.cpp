// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/BoxButtonsAccessible.h"

#include <QDialogButtonBox>
#include <QLabel>

namespace controls {

// Qt's own relations for the button row are kept, and the message label is added to them, looked
// up again at each query.
BoxButtonsAccessible::BoxButtonsAccessible(QDialogButtonBox *buttons)
    : QAccessibleWidget(buttons, QAccessible::Client)
{ }

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> BoxButtonsAccessible::relations(
    QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // The argument is a set of flags: AllRelations includes Label, while a query without it gets
    // Qt's list unchanged.
    if (!(match & QAccessible::Label))
        return related;
    // The message box's own name for its message.
    QWidget *box = widget()->parentWidget();
    if (auto *message = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr)
        related.append({QAccessible::queryAccessibleInterface(message), QAccessible::Label});
    return related;
}

} // namespace controls
