/*
 * Installs one factory through which Qt gets the accessible interface for forms, panels and edits,
 * and guards against a second installation.
 */
#include "platform/FormAccessibility.h"

#include "platform/EditAccessible.h"
#include "platform/PanelAccessible.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface *controlInterface(const QString &, QObject *object)
{
    // A form placed inside another widget is not a window and goes on to the checks below.
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new PanelAccessible(panel);
    if (auto *edit = qobject_cast<TEdit *>(object))
        return new EditAccessible(edit);
    // Null lets Qt try its other factories, so other widgets keep their usual interfaces.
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

} // namespace platform
