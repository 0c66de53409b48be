/*
 * Checks, from tables, how the program picks Qt platform plugins from the display-related
 * environment variables and how it words the failure when no display can be used. The values
 * travel in a DisplayEnvironment built in each row, so the process's own environment is not read
 * here. The first suite compares the ordered list of plugins to try. The second takes such a list
 * as input, together with the environment, and compares the message.
 */
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

namespace {

using platform::DisplayEnvironment;

struct ChoiceCase
{
    const char *name;
    DisplayEnvironment environment;
    // Expected result, in the order of trying: with both displays set, "xcb" comes before
    // "wayland". An empty list means there is nothing to try.
    QList<QByteArray> platforms;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ChoiceCase.
void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << "QT_QPA_PLATFORM=" << c.environment.platform.constData()
        << " DISPLAY=" << c.environment.display.constData()
        << " WAYLAND_DISPLAY=" << c.environment.waylandDisplay.constData()
        << " XDG_SESSION_TYPE=" << c.environment.sessionType.constData()
        << " XDG_RUNTIME_DIR=" << c.environment.runtimeDir.constData();
}

// The fixture has the same name as the function under test, so the test body must call that one
// with its platform:: qualifier.
class PlatformsToTry : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(PlatformsToTry, PrefersX11WheneverThereIsADisplay)
{
    EXPECT_EQ(platform::PlatformsToTry(GetParam().environment), GetParam().platforms);
}

// Fields: platform, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE, XDG_RUNTIME_DIR.
const ChoiceCase choiceCases[] = {
    {"X11Session", {"", ":0", "", "x11", "/run/user/1000"}, {"xcb"}},
    {"WaylandSessionWithXWayland", {"", ":0", "wayland-0", "wayland", "/run/user/1000"},
        {"xcb", "wayland"}},
    {"WaylandWithoutXWayland", {"", "", "wayland-0", "wayland", "/run/user/1000"}, {"wayland"}},
    {"WaylandSessionTypeOnly", {"", "", "", "wayland", "/run/user/1000"}, {"wayland"}},
    {"WaylandSocketByPath", {"", "", "/tmp/wl", "", ""}, {"wayland"}},
    {"WaylandSocketNowhereToBeFound", {"", "", "wayland-0", "wayland", ""}, {}},
    {"NoDisplayAtAll", {"", "", "", "", "/run/user/1000"}, {}},
    {"UsersChoiceWins", {"wayland", ":0", "wayland-0", "x11", "/run/user/1000"}, {"wayland"}},
    {"UsersListWins", {"wayland;xcb", ":0", "", "", ""}, {"wayland", "xcb"}},
    {"UsersOtherPlugin", {"offscreen", "", "", "", ""}, {"offscreen"}},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PlatformsToTry, testing::ValuesIn(choiceCases),
    [](const auto &info) { return std::string(info.param.name); });

struct MissingCase
{
    const char *name;
    DisplayEnvironment environment;
    // An input here, not an expectation: the plugins already tried.
    QList<QByteArray> platforms;
    const char *missing;
};

void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.missing;
}

class WhatIsMissing : public testing::TestWithParam<MissingCase>
{
};

TEST_P(WhatIsMissing, NamesEachDisplayTried)
{
    EXPECT_EQ(
        platform::WhatIsMissing(GetParam().environment, GetParam().platforms), GetParam().missing);
}

// A Wayland display can be reported though "wayland" was not tried: in DeadXAndWaylandNowhere only
// "xcb" was, yet 'wl-1' without a runtime directory adds a second part after "; ".
const MissingCase missingCases[] = {
    {"Nothing", {"", "", "", "", "/run/user/0"}, {},
        "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
    {"DeadX", {"", ":4711", "", "", ""}, {"xcb"}, "the X display ':4711' does not answer"},
    {"UnsetX", {"xcb", "", "", "", ""}, {"xcb"}, "no X display (DISPLAY is not set)"},
    {"DeadWayland", {"", "", "wl-1", "", "/run/user/0"}, {"wayland"},
        "the Wayland display '/run/user/0/wl-1' does not answer"},
    {"DefaultWaylandSocket", {"wayland", "", "", "", "/run/user/0"}, {"wayland"},
        "the Wayland display '/run/user/0/wayland-0' does not answer"},
    {"WaylandWithoutRuntimeDirectory", {"wayland", "", "", "", ""}, {"wayland"},
        "the Wayland display 'wayland-0' cannot be found (XDG_RUNTIME_DIR is not set)"},
    {"WaylandSessionWithoutRuntimeDirectory", {"", "", "", "wayland", ""}, {},
        "the Wayland display 'wayland-0' cannot be found (XDG_RUNTIME_DIR is not set)"},
    {"DeadXAndWaylandNowhere", {"", ":4711", "wl-1", "", ""}, {"xcb"},
        "the X display ':4711' does not answer; the Wayland display 'wl-1' cannot be found "
        "(XDG_RUNTIME_DIR is not set)"},
    {"BothDead", {"", ":4711", "wl-1", "", "/run/user/0"}, {"xcb", "wayland"},
        "the X display ':4711' does not answer; the Wayland display '/run/user/0/wl-1' does "
        "not answer"},
    {"UnknownPlugin", {"foo", "", "", "", ""}, {"foo"},
        "the window system 'foo' could not be started"},
};

INSTANTIATE_TEST_SUITE_P(Table, WhatIsMissing, testing::ValuesIn(missingCases),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
