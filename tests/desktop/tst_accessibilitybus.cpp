// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/AccessibilityBus.h"

#include "NamedCases.h"
#include "SessionBusStandIns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using desktop::AccessibilityStack;
// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)
using namespace std::chrono_literals;

// Where a bus that never answers is named, and what else the stack holds.
struct StackCase
{
    const char *name;
    std::function<AccessibilityStack(const std::string &silentBus)> make;
    // What is named as silent, with the silent bus's address for "%s".
    const char *silent;
};

std::string testSessionBus()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}

using SilentAccessibilityPart = testsupport::NamedCases<StackCase>;

TEST_P(SilentAccessibilityPart, NamesWhatQtWouldWaitFor)
{
    SilentSocket silent;
    ASSERT_FALSE(silent.address().empty());
    ASSERT_FALSE(testSessionBus().empty());
    const AccessibilityStack stack = GetParam().make(silent.address());
    std::string expected = GetParam().silent;
    if (const auto at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, silent.address());
    EXPECT_EQ(desktop::silentAccessibilityPart(stack, 300ms), expected);
}

const StackCase stackCases[] = {
    {"NothingAtAll", [](const std::string &) { return AccessibilityStack{}; }, ""},
    {"ExplicitBusSilent",
        [](const std::string &bus) {
            return AccessibilityStack{bus, testSessionBus(), {}, false};
        },
        "the accessibility bus '%s'"},
    // The address in the environment overrides the rest, as it does for Qt.
    {"ExplicitBusOverridesASilentRootWindowBus",
        [](const std::string &bus) {
            return AccessibilityStack{"unix:path=/nonexistent/bus", testSessionBus(), bus, false};
        },
        ""},
    {"RootWindowBusSilent",
        [](const std::string &bus) {
            return AccessibilityStack{{}, testSessionBus(), bus, false};
        },
        "the accessibility bus '%s'"},
    // Without a session bus Qt does not look at the root window.
    {"RootWindowBusSilentWithoutSessionBus",
        [](const std::string &bus) {
            return AccessibilityStack{{}, "disabled:", bus, false};
        },
        ""},
    {"SessionBusSilent",
        [](const std::string &bus) {
            return AccessibilityStack{{}, bus, {}, true};
        },
        "the session bus '%s'"},
};

INSTANTIATE_NAMED_CASES(SilentAccessibilityPart, stackCases);

TEST(SilentAccessibilityPart, AStoppedBusDaemonIsSilent)
{
    StoppedBus stopped;
    ASSERT_FALSE(stopped.address().empty());
    EXPECT_EQ(desktop::silentAccessibilityPart(
                  AccessibilityStack{stopped.address(), testSessionBus(), {}, false}, 300ms),
        "the accessibility bus '" + stopped.address() + "'");
}

// The test session's own stack (its launcher's bus, with accessibility kept
// on) answers, registry and all.
TEST(SilentAccessibilityPart, TheTestSessionsStackAnswers)
{
    AccessibilityStack stack;
    stack.sessionBus = testSessionBus();
    stack.alwaysOn = true;
    EXPECT_EQ(desktop::silentAccessibilityPart(stack, 20000ms), "");
}

} // namespace
