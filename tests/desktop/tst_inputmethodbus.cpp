// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/InputMethodBus.h"

#include "SavedEnvironment.h"
#include "SessionBusStandIns.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// The process's environment for one test, put back afterwards.
class InputMethodEnvironment : public testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before anything is cleared, so that TearDown can put back what the process started
        // with.
        saved.Save({"QT_IM_MODULE", "IBUS_ADDRESS_FILE", "IBUS_USE_PORTAL", "WAYLAND_DISPLAY",
            "DISPLAY", "XDG_CONFIG_HOME"});
        unsetenv("IBUS_USE_PORTAL");
        // WAYLAND_DISPLAY wins over DISPLAY in the file's name, so one left from the session would
        // spoil the checks on DISPLAY.
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override { saved.Restore(); }
    std::string addressFile(const std::string &address, long pid)
    {
        // The path is the same for every call in a test, so a later call overwrites the earlier
        // file.
        std::string path = folder.filePath(QStringLiteral("bus")).toStdString();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << "# This file is created by ibus-daemon\n"
                            << "IBUS_ADDRESS=" << address << "\nIBUS_DAEMON_PID=" << pid << "\n";
        return path;
    }

    QTemporaryDir folder;

private:
    testsupport::SavedEnvironment saved;
};

TEST_F(InputMethodEnvironment, TheAddressFileIsWhereQtsPlugInLooks)
{
    setenv("XDG_CONFIG_HOME", "/config", 1);
    // The folder, then the machine's id and the display.
    const auto endsWith = [](const std::string &text, const std::string &end) {
        return text.size() >= end.size()
            && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // The order of these steps matters, since no variable is unset in between: each new one has to
    // win over those before it. The screen number is dropped, so "host:3.1" ends in "-host-3".
    setenv("DISPLAY", "host:3.1", 1);
    const std::string file = desktop::ibusAddressFile();
    EXPECT_EQ(file.rfind("/config/ibus/bus/", 0), 0u) << file;
    EXPECT_TRUE(endsWith(file, "-host-3")) << file;
    setenv("DISPLAY", ":12", 1);
    EXPECT_TRUE(endsWith(desktop::ibusAddressFile(), "-unix-12"));
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    EXPECT_TRUE(endsWith(desktop::ibusAddressFile(), "-unix-wayland-1"));
    setenv("IBUS_ADDRESS_FILE", "/elsewhere", 1);
    EXPECT_EQ(desktop::ibusAddressFile(), "/elsewhere");
}

TEST_F(InputMethodEnvironment, TheBusCountsOnlyWhileItsDaemonLives)
{
    // The test's own process number stands for a daemon that is certainly alive.
    EXPECT_EQ(desktop::ibusBusAddress(addressFile("unix:path=/a", getpid())), "unix:path=/a");
    // No process has the highest process number a system can give.
    EXPECT_EQ(desktop::ibusBusAddress(addressFile("unix:path=/a", 4194304)), "");
    EXPECT_EQ(desktop::ibusBusAddress(addressFile("", getpid())), "");
    EXPECT_EQ(desktop::ibusBusAddress("/nonexistent/bus"), "");
}

TEST_F(InputMethodEnvironment, ASilentIbusIsLeftOutForTheRun)
{
    SilentSocket silent;
    ASSERT_FALSE(silent.address().empty());
    // A live process number makes the address count, so the outcome below hangs on the silence of
    // the socket alone.
    setenv("IBUS_ADDRESS_FILE", addressFile(silent.address(), getpid()).c_str(), 1);
    // Asked for by another plug-in, ibus is not asked at all.
    setenv("QT_IM_MODULE", "compose", 1);
    EXPECT_EQ(desktop::avoidSilentInputMethod(), "");
    EXPECT_STREQ(std::getenv("QT_IM_MODULE"), "compose");
    // The odd capitals check that the name is matched without regard to case.
    setenv("QT_IM_MODULE", "IBus", 1);
    EXPECT_EQ(desktop::avoidSilentInputMethod(), silent.address());
    EXPECT_EQ(std::getenv("QT_IM_MODULE"), nullptr);
}

TEST_F(InputMethodEnvironment, AnIbusThatIsGoneIsLeftToQt)
{
    // Connecting to a socket that does not exist fails at once, and that is not silence, so the
    // variable must survive.
    setenv("IBUS_ADDRESS_FILE", addressFile("unix:path=/nonexistent/ibus", getpid()).c_str(), 1);
    setenv("QT_IM_MODULE", "ibus", 1);
    EXPECT_EQ(desktop::avoidSilentInputMethod(), "");
    EXPECT_STREQ(std::getenv("QT_IM_MODULE"), "ibus");
}

} // namespace
