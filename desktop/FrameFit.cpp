// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/FrameFit.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace desktop {

std::optional<QSize> clientSizeInFrame(QSize outer, QMargins frame)
{
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    const QSize client(outer.width() - frame.left() - frame.right(),
        outer.height() - frame.top() - frame.bottom());
    if (client.width() <= 0 || client.height() <= 0)
        return std::nullopt;
    return client;
}

QMargins frameToTakeOff(QMargins reported, const std::optional<X11Frame> &frame)
{
    if (!frame || !frame->translucent || reported.isNull())
        return reported;
    // Within a pixel: both are rounded to device-independent pixels.
    const auto withinAPixel = [](int one, int other) { return qAbs(one - other) <= 1; };
    const bool fillsTheFrameWindow = withinAPixel(reported.left(), frame->around.left())
        && withinAPixel(reported.top(), frame->around.top())
        && withinAPixel(reported.right(), frame->around.right())
        && withinAPixel(reported.bottom(), frame->around.bottom());
    return fillsTheFrameWindow ? QMargins() : reported;
}

QMargins outerFrameMargins(QWindow &window)
{
#ifdef Q_OS_WIN
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client))
        return window.frameMargins();
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(handle, &topLeft);
    ClientToScreen(handle, &bottomRight);
    const qreal ratio = window.devicePixelRatio();
    return QMargins(qRound((topLeft.x - outer.left) / ratio),
        qRound((topLeft.y - outer.top) / ratio), qRound((outer.right - bottomRight.x) / ratio),
        qRound((outer.bottom - bottomRight.y) / ratio));
#else
    return frameToTakeOff(window.frameMargins(), x11FrameOf(window));
#endif
}

void FrameFit::place(QWidget &window, const QRect &outer)
{
    designed = outer;
    window.move(designed.topLeft());
    fittedClientSize = designed.size();
    window.resize(fittedClientSize);
}

void FrameFit::follow(QWidget &window)
{
    if (designed.isNull() || !window.isVisible() || window.windowState() != Qt::WindowNoState
        || window.size() != fittedClientSize)
        return;
    QWindow &native = *window.windowHandle();
    const QMargins frame = outerFrameMargins(native);
    if (frame == fittedFrame)
        return;
    const std::optional<QSize> client = clientSizeInFrame(designed.size(), frame);
    if (!client)
        return;
    const bool firstFrame = fittedFrame.isNull();
    fittedFrame = frame;
    fittedClientSize = *client;
#ifndef Q_OS_WIN
    // The resize below asks for a position too, worked out from the frame
    // and where Qt last heard the client was. On a busy machine Qt can know
    // the new frame before it hears that the frame moved the client down,
    // and asks for the frame a title bar too high (seen under KWin: 251,110
    // for 251,151). Restated after the first fit, the designed place wins;
    // where Qt's geometry is current the move is no change and sends
    // nothing. Not later: by then the place may be the user's.
    window.resize(*client);
    if (firstFrame)
        window.move(designed.topLeft());
    return;
#else
    // Qt places the frame it can see; what is outside it (Windows' invisible
    // borders) moves the window over by as much.
    const QMargins unseen = frame - native.frameMargins();
    if (!unseen.isNull())
        window.move(designed.topLeft() + QPoint(unseen.left(), unseen.top()));
    window.resize(*client);
    Q_UNUSED(firstFrame);
#endif
}

} // namespace desktop
