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
    EXPECT_EQ(desktop::ClientSizeInFrame(QSize(386, 287), GetParam().frame), GetParam().client);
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

} // namespace
