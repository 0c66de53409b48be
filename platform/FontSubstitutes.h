#pragma once

namespace platform {

// Form descriptions name the face they were designed with. Where that face is
// missing, the stand-in registered here is used, chosen for close widths so
// that the texts still fit the designed layout.
void RegisterFontSubstitutes();

} // namespace platform
