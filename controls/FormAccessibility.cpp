// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/FormAccessibility.h"

#include "controls/BoxButtonsAccessible.h"
#include "controls/EditAccessible.h"
#include "controls/LabelAccessible.h"
#include "controls/PanelAccessible.h"
#include "controls/TEdit.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QLabel>

namespace controls {

namespace {

QAccessibleInterface *controlInterface(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new PanelAccessible(panel);
    if (auto *edit = qobject_cast<TEdit *>(object))
        return new EditAccessible(edit);
    if (auto *label = qobject_cast<TLabel *>(object))
        return new LabelAccessible(label);
    // A message box's message, as Qt names its label from the start (its
    // interface is made while the box is still being built).
    if (auto *label = qobject_cast<QLabel *>(object);
        label && label->objectName() == QLatin1String("qt_msgbox_label"))
        return new LabelAccessible(label);
#ifndef Q_OS_WIN
    // Its row of buttons, which carries the message to braille. Readers on
    // Windows show no containers around the focus there.
    if (auto *buttons = qobject_cast<QDialogButtonBox *>(object);
        buttons && buttons->objectName() == QLatin1String("qt_msgbox_buttonbox"))
        return new BoxButtonsAccessible(buttons);
#endif
    return nullptr;
}

} // namespace

void RegisterFormAccessibility()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        QAccessible::installFactory(controlInterface);
    }
}

} // namespace controls
