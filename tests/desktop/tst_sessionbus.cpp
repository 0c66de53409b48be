// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/SessionBus.h"

#include "NamedCases.h"
#include "SavedEnvironment.h"
#include "SessionBusStandIns.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using desktop::SessionBusAnswer;
// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)
using namespace std::chrono_literals;

// One kind of bus, made for the case and gone after it.
struct BusCase
{
    const char *name;
    std::function<std::string(std::shared_ptr<void> &keep)> make;
    SessionBusAnswer answer;
};

using AskSessionBus = testsupport::NamedCases<BusCase>;

TEST_P(AskSessionBus, TellsASilentBusFromOneThatAnswersOrIsNotThere)
{
    std::shared_ptr<void> keep;
    const std::string address = GetParam().make(keep);
    ASSERT_FALSE(address.empty()) << "the bus of this case could not be made";
    // Only a silent bus makes it wait out its patience; every other answer
    // comes at once, so a long patience costs nothing there and keeps a busy
    // machine from passing for a silent bus.
    const auto patience = GetParam().answer == SessionBusAnswer::Silent ? 300ms : 20000ms;
    EXPECT_EQ(desktop::askSessionBus(address, patience), GetParam().answer);
}

template <class StandIn> std::string standIn(std::shared_ptr<void> &keep)
{
    auto bus = std::make_shared<StandIn>();
    keep = bus;
    return bus->address();
}

// The test command's own bus, a real one that answers.
std::string testSessionBusAddress()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}

std::string testSessionBus(std::shared_ptr<void> &)
{
    return testSessionBusAddress();
}

const BusCase busCases[] = {
    {"TheTestSessionBus", testSessionBus, SessionBusAnswer::Answered},
    {"SocketThatNeverAnswers", standIn<SilentSocket>, SessionBusAnswer::Silent},
    {"StoppedDaemon", standIn<StoppedBus>, SessionBusAnswer::Silent},
    {"SocketGone",
        [](std::shared_ptr<void> &) { return std::string("unix:path=/nonexistent/bus"); },
        SessionBusAnswer::Unreachable},
    {"Garbage", [](std::shared_ptr<void> &) { return std::string("garbage"); },
        SessionBusAnswer::Unreachable},
    {"WhatASilentBusIsReplacedWith",
        [](std::shared_ptr<void> &) { return std::string("disabled:"); },
        SessionBusAnswer::Unreachable},
};

INSTANTIATE_NAMED_CASES(AskSessionBus, busCases);

// The process's environment for one test, put back afterwards.
class SessionEnvironment : public testing::Test
{
protected:
    void SetUp() override { saved.Save({"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}); }
    void TearDown() override { saved.Restore(); }
    static std::string address()
    {
        const char *value = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return value ? value : "(unset)";
    }

private:
    testsupport::SavedEnvironment saved;
};

TEST_F(SessionEnvironment, ASilentBusIsReplacedWithNoBusForTheRun)
{
    SilentSocket silent;
    ASSERT_FALSE(silent.address().empty());
    setenv("DBUS_SESSION_BUS_ADDRESS", silent.address().c_str(), 1);
    EXPECT_EQ(desktop::avoidSilentSessionBus(), silent.address());
    EXPECT_EQ(address(), "disabled:");
}

TEST_F(SessionEnvironment, ABusThatAnswersOrIsGoneIsLeftAsItIs)
{
    for (const std::string &bus :
        {testSessionBusAddress(), std::string("unix:path=/nonexistent")}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        EXPECT_EQ(desktop::avoidSilentSessionBus(), "") << bus;
        EXPECT_EQ(address(), bus);
    }
}

TEST_F(SessionEnvironment, WithoutAnAddressTheUsersBusSocketIsAsked)
{
    QTemporaryDir runtime;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(desktop::sessionBusAddress(), "");
    // Not a socket: libdbus would not take it either.
    std::ofstream(runtime.filePath(QStringLiteral("bus")).toStdString()) << "";
    EXPECT_EQ(desktop::sessionBusAddress(), "");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(desktop::sessionBusAddress(), "");

    SilentSocket silent;
    ASSERT_FALSE(silent.address().empty());
    setenv("XDG_RUNTIME_DIR", silent.folderPath().c_str(), 1);
    EXPECT_EQ(desktop::sessionBusAddress(), silent.address());
    // An address in the environment comes first.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    EXPECT_EQ(desktop::sessionBusAddress(), "unix:path=/nonexistent");
}

} // namespace
