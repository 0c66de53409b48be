#include "platform/FormAccessibility.h"

#include "platform/TForm.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface *formInterface(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

void RegisterFormAccessibility()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        QAccessible::installFactory(formInterface);
    }
}

} // namespace platform
