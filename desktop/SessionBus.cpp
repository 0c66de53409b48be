// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/SessionBus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <sys/stat.h>

namespace desktop {

namespace {

// Long enough for a session bus on a loaded machine, whose answer is one
// round trip; short enough that a window still comes up within seconds.
constexpr std::chrono::milliseconds answerWithin(3000);

// What libdbus and Qt make of this: an address of no known kind, refused as
// soon as it is parsed.
constexpr const char *noBus = "disabled:";

} // namespace

std::string sessionBusAddress()
{
    if (const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    // libdbus's fallback, where the user's session manager keeps one bus for
    // all of the user's sessions.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status;
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return {};
    return "unix:path=" + socket;
}

SessionBusAnswer askSessionBus(const std::string &address, std::chrono::milliseconds patience)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = dbus_connection_open_private(address.c_str(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return SessionBusAnswer::Unreachable;
    }
    // The connection's first exchange is the authentication, which the bus
    // answers from its own main loop; until it has, nothing else would be.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (dbus_connection_get_is_connected(connection)
        && !dbus_connection_get_is_authenticated(connection)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        dbus_connection_read_write(connection, int(left.count()));
    }
    const bool authenticated = dbus_connection_get_is_authenticated(connection);
    const bool connected = dbus_connection_get_is_connected(connection);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    if (authenticated)
        return SessionBusAnswer::Answered;
    return connected ? SessionBusAnswer::Silent : SessionBusAnswer::Unreachable;
}

std::string avoidSilentSessionBus()
{
    std::string address = sessionBusAddress();
    if (address.empty() || askSessionBus(address, answerWithin) != SessionBusAnswer::Silent)
        return {};
    setenv("DBUS_SESSION_BUS_ADDRESS", noBus, 1);
    return address;
}

} // namespace desktop
