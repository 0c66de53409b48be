// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/PanelAccessible.h"

#include "controls/LabelAccessible.h"

#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace controls {

namespace {

// The panel's caption as a static text: its text is the caption, in one
// run of attributes that says its language. It has no widget of its own
// and lives as long as the panel's interface.
class CaptionText : public QAccessibleInterface, public StaticTextInterface
{
public:
    explicit CaptionText(QLabel *panel)
        : panel(panel)
    { }

    // False once the panel is destroyed, which can happen while this interface is still
    // registered.
    bool isValid() const override { return !panel.isNull(); }
    // With no object behind it, Qt cannot find this interface through a QObject or remove it along
    // with one; PanelAccessible registers it and deletes it by id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return panel ? panel->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Leads back to the panel's interface, the one that returns this object as its child, so
        // walking up and down the tree agrees.
        return QAccessible::queryAccessibleInterface(panel.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Name, description and the rest are empty: the caption is read through the Text interface's
    // text(startOffset, endOffset), which the using declaration below keeps from being hidden.
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    using StaticTextInterface::text;
    QRect rect() const override
    {
        // The panel's whole area in screen coordinates, not just the part the letters cover.
        return panel ? QRect(panel->mapToGlobal(QPoint()), panel->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A destroyed panel counts as invisible, as does one whose parent is hidden.
        state.invisible = !panel || !panel->isVisible();
        state.readOnly = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                               : nullptr;
    }

protected:
    // Every inherited Text method gets the caption through here, afresh on each call, so a changed
    // caption needs no update.
    const QLabel *label() const override { return panel.data(); }

private:
    // Clears itself when the label is destroyed, which is what the null checks above rely on.
    QPointer<QLabel> panel;
};

} // namespace

// Registering hands the new CaptionText to Qt's accessibility cache, which owns it from then on;
// just the id is kept here.
PanelAccessible::PanelAccessible(QLabel *panel)
    : QAccessibleWidget(panel, QAccessible::Notification)
    , captionId(QAccessible::registerAccessibleInterface(new CaptionText(panel)))
{ }

PanelAccessible::~PanelAccessible()
{
    // Deletes the CaptionText too. Nothing else would, as no QObject's end removes it from the
    // cache.
    QAccessible::deleteAccessibleInterface(captionId);
}

QAccessibleInterface *PanelAccessible::caption() const
{
    // Looked up by id on each call, so an interface the cache no longer has comes back as null,
    // not as a dangling pointer.
    return QAccessible::accessibleInterface(captionId);
}

QString PanelAccessible::text(QAccessible::Text t) const
{
#ifdef Q_OS_WIN
    // On Windows the caption itself is the name, unless an accessible name has been set.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const QLabel *>(widget())->text();
#endif
    return QAccessibleWidget::text(t);
}

QAccessible::State PanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Tab passes it by, but the arrow keys bring the focus to it.
    state.focusable = true;
    return state;
}

// Has to agree with child() and indexOfChild(): the caption is the single child, at index 0.
int PanelAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *PanelAccessible::child(int index) const
{
    return index == 0 ? caption() : nullptr;
}

int PanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Null is ruled out first, or it would match a caption() that is itself null and be reported
    // as child 0.
    return child && child == caption() ? 0 : -1;
}

QAccessibleInterface *PanelAccessible::childAt(int x, int y) const
{
    // The caption's rectangle is the panel's own, so a point anywhere in the panel hits it.
    return rect().contains(x, y) ? caption() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> PanelAccessible::relations(
    QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // The reverse of what LabelAccessible reports: here the other object, the caption, is the
    // label of this one.
    if (match & QAccessible::Label)
        related.append({caption(), QAccessible::Label});
    return related;
}

} // namespace controls
