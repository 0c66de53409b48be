// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/PanelAccessible.h"

#include "controls/TPanel.h"

namespace controls {

PanelAccessible::PanelAccessible(TPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Notification)
{ }

QString PanelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const TPanel *>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State PanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Tab passes it by, but the arrow keys bring the focus to it.
    state.focusable = true;
    return state;
}

void PanelAccessible::AnnounceCaption(TPanel *panel)
{
    if (!QAccessible::isActive() || panel->text().isEmpty())
        return;
    QAccessibleEvent shown(panel, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace controls
