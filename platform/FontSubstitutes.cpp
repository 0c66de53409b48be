#include "platform/FontSubstitutes.h"

namespace platform {

QString StandInFamily(const QString &designedFamily)
{
    // Liberation Sans shares Arial's metrics, which are close to the designed
    // face's at these sizes, and covers Cyrillic.
    if (designedFamily == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return designedFamily;
}

} // namespace platform
