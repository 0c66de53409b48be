// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/FrameFit.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)

struct FrameCase
{
    const char *name;
    QMargins frame;
    std::optional<QSize> client;
};

using ClientSizeInFrame = testsupport::NamedCases<FrameCase>;

TEST_P(ClientSizeInFrame, TakesTheFrameOffTheOuterSize)
{
    EXPECT_EQ(desktop::clientSizeInFrame(QSize(386, 287), GetParam().frame), GetParam().client);
}

const FrameCase frameCases[] = {
    {"NoWindowManager", QMargins(), QSize(386, 287)},
    {"TitleBarOnly", QMargins(0, 41, 0, 0), QSize(386, 246)},
    {"BordersAllRound", QMargins(5, 29, 5, 5), QSize(376, 253)},
    {"UnevenBorders", QMargins(1, 20, 1, 5), QSize(384, 262)},
    // A window manager still building its frame can report one of 1 x 1
    // pixels around the whole client; taking that off would double the
    // window instead.
    {"FrameSmallerThanTheClient", QMargins(0, 0, -385, -286), std::nullopt},
    // Each side alone: a side left unchecked lets such a frame through.
    {"OneNegativeSide", QMargins(-1, 20, 1, 5), std::nullopt},
    {"NegativeTop", QMargins(1, -20, 1, 5), std::nullopt},
    {"NegativeRight", QMargins(1, 20, -1, 5), std::nullopt},
    {"NegativeBottom", QMargins(1, 20, 1, -5), std::nullopt},
    {"FrameAsLargeAsTheWindow", QMargins(200, 0, 186, 0), std::nullopt},
    {"FrameAsTallAsTheWindow", QMargins(0, 250, 0, 37), std::nullopt},
};

INSTANTIATE_NAMED_CASES(ClientSizeInFrame, frameCases);

// The frames measured under each window manager, with the program's window
// at its designed size (left, top, right, bottom).
struct ReportedFrameCase
{
    const char *name;
    QMargins reported;
    std::optional<desktop::X11Frame> frame;
    QMargins takenOff;
};

using FrameToTakeOff = testsupport::NamedCases<ReportedFrameCase>;

TEST_P(FrameToTakeOff, LeavesTheShadowOfATranslucentFrameOnTheClient)
{
    EXPECT_EQ(desktop::frameToTakeOff(GetParam().reported, GetParam().frame), GetParam().takenOff);
}

const QMargins westonFrame(38, 59, 38, 38);
const ReportedFrameCase reportedFrameCases[] = {
    // Opaque frames exactly as large as reported.
    {"Openbox", QMargins(1, 20, 1, 5), desktop::X11Frame{QMargins(1, 20, 1, 5), false},
        QMargins(1, 20, 1, 5)},
    {"Kwin", QMargins(1, 36, 1, 1), desktop::X11Frame{QMargins(1, 36, 1, 1), false},
        QMargins(1, 36, 1, 1)},
    // Translucent frame windows with an invisible border around what is
    // reported.
    {"Metacity", QMargins(0, 37, 0, 0), desktop::X11Frame{QMargins(26, 60, 26, 29), true},
        QMargins(0, 37, 0, 0)},
    {"Mutter", QMargins(0, 39, 0, 0), desktop::X11Frame{QMargins(14, 51, 14, 17), true},
        QMargins(0, 39, 0, 0)},
    // Weston reports its shadow with its frame, and its frame window is no
    // larger: the client keeps its size.
    {"Weston", westonFrame, desktop::X11Frame{westonFrame, true}, QMargins()},
    {"WestonRoundedToDeviceIndependentPixels", westonFrame,
        desktop::X11Frame{QMargins(39, 58, 38, 37), true}, QMargins()},
    // Each side alone: one that reaches beyond what is reported makes it a
    // frame to take off.
    {"TranslucentWiderOnTheLeft", westonFrame, desktop::X11Frame{QMargins(45, 59, 38, 38), true},
        westonFrame},
    {"TranslucentTaller", westonFrame, desktop::X11Frame{QMargins(38, 66, 38, 38), true},
        westonFrame},
    {"TranslucentWiderOnTheRight", westonFrame, desktop::X11Frame{QMargins(38, 59, 45, 38), true},
        westonFrame},
    {"TranslucentDeeper", westonFrame, desktop::X11Frame{QMargins(38, 59, 38, 45), true},
        westonFrame},
    // The same frame, opaque: all of it is frame.
    {"OpaqueAsLargeAsReported", westonFrame, desktop::X11Frame{westonFrame, false}, westonFrame},
    // Off X11 (Wayland, where Qt draws the frame itself) and before the
    // window is framed, what Qt reports is all there is.
    {"NoFrameWindow", QMargins(0, 37, 0, 0), std::nullopt, QMargins(0, 37, 0, 0)},
    {"NothingReported", QMargins(), desktop::X11Frame{QMargins(), true}, QMargins()},
};

INSTANTIATE_NAMED_CASES(FrameToTakeOff, reportedFrameCases);

} // namespace
