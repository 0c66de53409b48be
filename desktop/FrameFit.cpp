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

QMargins FrameToTakeOff(QMargins reported, const std::optional<X11Frame> &frame)
{
    if (!frame || !frame->translucent || reported.isNull())
        return reported;
    // Within a pixel: both are rounded to device-independent pixels.
    const auto near = [](int one, int other) { return qAbs(one - other) <= 1; };
    const bool fillsTheFrameWindow = near(reported.left(), frame->around.left())
        && near(reported.top(), frame->around.top())
        && near(reported.right(), frame->around.right())
        && near(reported.bottom(), frame->around.bottom());
    return fillsTheFrameWindow ? QMargins() : reported;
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
    QWindow &native = *window.windowHandle();
    const QMargins frame = FrameToTakeOff(native.frameMargins(), X11FrameOf(native));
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
