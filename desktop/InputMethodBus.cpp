// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/InputMethodBus.h"

#include "desktop/SessionBus.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <dbus/dbus.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace desktop {

namespace {

// ibus answers the authentication from its main loop in one round trip; a
// second is far beyond that on a loaded machine.
constexpr std::chrono::milliseconds answerWithin(1000);

bool ibusIsAskedFor()
{
    const QByteArray module = qgetenv("QT_IM_MODULE");
    // Qt's key: the plug-in's name, then its parameters after a colon.
    return module.split(':').constFirst().toLower() == "ibus";
}

// Under Flatpak, or when asked to, the plug-in reaches ibus through a
// portal on the session bus, which the program has asked already.
bool ibusThroughPortal()
{
    if (qEnvironmentVariableIsSet("IBUS_USE_PORTAL"))
        return true;
    // Where Flatpak says it runs the program; without XDG_RUNTIME_DIR, Qt
    // looks in a folder of its own making, which Flatpak does not know.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status;
    return !runtime.isEmpty() && stat((runtime + "/flatpak-info").constData(), &status) == 0;
}

std::string localMachineId()
{
    DBusError error;
    dbus_error_init(&error);
    char *id = dbus_try_get_local_machine_id(&error);
    dbus_error_free(&error);
    if (!id)
        return {};
    std::string machine = id;
    dbus_free(id);
    return machine;
}

} // namespace

std::string ibusAddressFile()
{
    if (qEnvironmentVariableIsSet("IBUS_ADDRESS_FILE"))
        return qgetenv("IBUS_ADDRESS_FILE").toStdString();
    QByteArray host = "unix";
    QByteArray number;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        number = qgetenv("WAYLAND_DISPLAY");
    } else {
        // "host:number.screen", every part but the number optional.
        const QByteArray display = qgetenv("DISPLAY");
        qsizetype colon = display.indexOf(':');
        if (colon > 0)
            host = display.left(colon);
        const qsizetype start = colon + 1;
        const qsizetype dot = display.indexOf('.', start);
        number = dot > 0 ? display.mid(start, dot - start) : display.mid(start);
    }
    return (QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
               + QStringLiteral("/ibus/bus/"))
               .toStdString()
        + localMachineId() + '-' + host.toStdString() + '-' + number.toStdString();
}

std::string ibusBusAddress(const std::string &path)
{
    std::ifstream file(path);
    std::string address;
    long pid = -1;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind('#', 0) == 0)
            continue;
        if (line.rfind("IBUS_ADDRESS=", 0) == 0)
            address = line.substr(sizeof "IBUS_ADDRESS=" - 1);
        if (line.rfind("IBUS_DAEMON_PID=", 0) == 0)
            pid = std::strtol(line.c_str() + sizeof "IBUS_DAEMON_PID=" - 1, nullptr, 10);
    }
    if (address.empty() || pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return {};
    return address;
}

std::string avoidSilentInputMethod()
{
    if (!ibusIsAskedFor() || ibusThroughPortal())
        return {};
    std::string address = ibusBusAddress(ibusAddressFile());
    if (address.empty() || askSessionBus(address, answerWithin) != SessionBusAnswer::Silent)
        return {};
    unsetenv("QT_IM_MODULE");
    return address;
}

} // namespace desktop
