/*
 * Takes the frame's margins off an outer size, refusing results without area.
 */
#include "platform/FrameFit.h"

namespace platform {

std::optional<QSize> ClientSizeInFrame(QSize outer, QMargins frame)
{
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    // For example, 300x200 with margins 4, 24, 4, 4 leaves 292x172.
    const QSize client(outer.width() - frame.left() - frame.right(),
        outer.height() - frame.top() - frame.bottom());
    if (client.width() <= 0 || client.height() <= 0)
        return std::nullopt;
    return client;
}

} // namespace platform
