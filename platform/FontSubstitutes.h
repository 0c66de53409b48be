#pragma once

#include <QString>

namespace platform {

// Form descriptions name the face they were designed with. Where that face
// is not to be had on this system, the form uses the stand-in named here,
// chosen for close widths so that the texts still fit the designed layout.
// Naming the stand-in directly, rather than leaving Qt to find a fallback,
// also spares start-up a search of the whole font configuration.
QString StandInFamily(const QString &designedFamily);

} // namespace platform
