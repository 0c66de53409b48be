#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

namespace platform {

// The client size that gives a window the outer size `outer` inside a frame
// of `frame` margins. None while the frame is not one a window can have: a
// window manager that is still building its frame can report one smaller
// than the window inside it (negative margins).
std::optional<QSize> ClientSizeInFrame(QSize outer, QMargins frame);

} // namespace platform
