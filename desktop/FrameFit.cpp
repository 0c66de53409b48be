// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/FrameFit.h"

#include <QWidget>
#include <QWindow>

namespace desktop {

std::optional<QSize> ClientSizeInFrame(QSize outer, QMargins frame)
{
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    const QSize client(outer.width() - frame.left() - frame.right(),
        outer.height() - frame.top() - frame.bottom());
    if (client.width() <= 0 || client.height() <= 0)
        return std::nullopt;
    return client;
}

void FrameFit::Place(QWidget &window, const QRect &outer)
{
    designed = outer;
    window.move(designed.topLeft());
    fittedClientSize = designed.size();
    window.resize(fittedClientSize);
}

void FrameFit::Follow(QWidget &window)
{
    if (designed.isNull() || !window.isVisible() || window.windowState() != Qt::WindowNoState
        || window.size() != fittedClientSize)
        return;
    const QMargins frame = window.windowHandle()->frameMargins();
    if (frame == fittedFrame)
        return;
    const std::optional<QSize> client = ClientSizeInFrame(designed.size(), frame);
    if (!client)
        return;
    fittedFrame = frame;
    fittedClientSize = *client;
    window.resize(*client);
}

} // namespace desktop
