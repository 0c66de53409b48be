#include "platform/FontSubstitutes.h"

#include <QFont>

namespace platform {

void RegisterFontSubstitutes()
{
    // Liberation Sans shares Arial's metrics, which are close to the designed
    // face's at these sizes, and covers Cyrillic.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace platform
