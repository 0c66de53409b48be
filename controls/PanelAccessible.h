// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace controls {

// Works around Qt 6.4 having no event for "read this out": a new caption is
// announced as the notification being shown again (ObjectShow, raised by
// TPanel). Kept on Qt 6.8 and later, where Orca 48 hears it as before; Qt
// 6.8's QAccessibleAnnouncementEvent in its place is heard by Orca 48 too,
// and can take over once no Qt before 6.8 is built for. Not reported
// upstream.
//
// A panel to assistive technology: a notification, described by its
// accessible description (which says what appears there while the caption
// is still empty), with its caption as a text inside it that names it. The
// panel itself raises the event that has its caption read out (TPanel).
//
// Why the caption is a child and not the panel's own name: an AT-SPI screen
// reader speaks a notification's name (or what labels it), but puts on a
// braille display, and keeps in its list of notifications, only the text
// of the labels inside it that is not already its name. So the panel has
// no name of its own there; it is labelled by the text inside it, whose
// text is the caption (in the form's language, as a text attribute) and
// which has no name of its own, so that the caption is spoken once.
// Readers on Windows name an object by its name alone: there the panel
// keeps its caption as its name.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QLabel *panel);
    ~PanelAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QAccessibleInterface *caption() const;

    QAccessible::Id captionId;
};

} // namespace controls
