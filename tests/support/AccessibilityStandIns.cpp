// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "AccessibilityStandIns.h"

#include "ProgramProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

namespace {

// Builds a private accessibility stack step by step, each step relying on the one before: display,
// session bus, launcher, accessibility bus, registry. The constructor runs start() once and keeps
// its result; the pids found on the way are recorded so that the destructor can end those
// processes even after a start that failed halfway. The chosen part is frozen last, because the
// set-up itself needs answers from all of them. environment() is what lets a program, or the xprop
// calls here, join the session.
const QString launcherService = QStringLiteral("org.a11y.Bus");
const QString launcherPath = QStringLiteral("/org/a11y/bus");
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");

// The process that owns `name` on the bus.
qint64 ownerOf(QDBusConnection &bus, const QString &name)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixProcessID"));
    ask << name;
    const QDBusReply<uint> pid = bus.call(ask);
    // 0 means the call failed or the name has no owner. It must not reach kill(), where pid 0
    // means the caller's whole process group, so start() returns before recording one.
    return pid.isValid() ? qint64(pid.value()) : 0;
}

// Reads the line a starting process prints once it is ready.
QByteArray firstLineOf(QProcess &process)
{
    if (!process.waitForStarted())
        return {};
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    return process.readLine().trimmed();
}

} // namespace

AccessibilitySession::AccessibilitySession(Stopped stopped, bool statusOn)
{
    isReady = start(stopped, statusOn);
}

bool AccessibilitySession::start(Stopped stopped, bool statusOn)
{
    if (xServer.display().isEmpty() || !runtime.isValid())
        return false;

    QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
    // Services started on demand inherit the daemon's environment, so this is how the launcher
    // gets the private display, whose root window it writes to, and the private runtime folder.
    busEnvironment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xServer.display()));
    busEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    busEnvironment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The launcher keeps the status in the user's settings; these keep it
    // to this session.
    busEnvironment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    sessionBus.setProcessEnvironment(busEnvironment);
    // Without forking, the daemon stays the direct child that terminate() reaches, and its address
    // arrives on standard output, where firstLineOf() reads it.
    sessionBus.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1")});
    sessionAddress = QString::fromLatin1(firstLineOf(sessionBus));
    if (sessionAddress.isEmpty())
        return false;

    // connectToBus() returns the existing connection when a name is already in use, so the address
    // in the name keeps two sessions in one process apart.
    const QString sessionName = QStringLiteral("accessibility-session-") + sessionAddress;
    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, sessionName);
    // Asking for the address starts the launcher, which starts the bus and
    // names it on the root window.
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        launcherService, launcherPath, launcherService, QStringLiteral("GetAddress")));
    const qint64 launcher = ownerOf(session, launcherService);
    if (statusOn) {
        QDBusMessage set = QDBusMessage::createMethodCall(launcherService, launcherPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        // Properties.Set takes its value as a variant, hence the QDBusVariant around the plain
        // bool.
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
            << QVariant::fromValue(QDBusVariant(true));
        session.call(set);
    }
    // Closed before the results are checked, so the early return leaves no named connection
    // behind.
    QDBusConnection::disconnectFromBus(sessionName);
    if (!address.isValid() || address.value().isEmpty() || launcher == 0)
        return false;
    started << launcher;
    busAddress = address.value();

    const QString busName = QStringLiteral("accessibility-bus-") + busAddress;
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, busName);
    // Asked about its own name, the bus daemon answers with its own pid.
    const qint64 busDaemon = ownerOf(bus, QStringLiteral("org.freedesktop.DBus"));
    // A ping starts the registry, as a program's registration does.
    bus.call(
        QDBusMessage::createMethodCall(registryService, QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    const qint64 registry = ownerOf(bus, registryService);
    QDBusConnection::disconnectFromBus(busName);
    if (busDaemon == 0 || registry == 0)
        return false;
    started << busDaemon << registry;

    // The launcher names the bus on the root window once it has started it.
    QDeadlineTimer named(10000);
    while (programprocess::run(QStringLiteral("xprop"), {"-root", "AT_SPI_BUS"}, environment())
               .indexOf(busAddress)
        < 0) {
        if (named.hasExpired())
            return false;
        QThread::msleep(20);
    }

    switch (stopped) {
    case Stopped::Nothing:
        break;
    case Stopped::AccessibilityBus:
        stoppedPid = busDaemon;
        break;
    case Stopped::Launcher:
        stoppedPid = launcher;
        break;
    case Stopped::Registry:
        stoppedPid = registry;
        break;
    }
    // A stopped process keeps its sockets and bus names, so callers are left waiting for an answer
    // instead of getting an error. With Stopped::Nothing the pid is still 0 and no signal is sent.
    if (stoppedPid)
        ::kill(pid_t(stoppedPid), SIGSTOP);
    return true;
}

AccessibilitySession::~AccessibilitySession()
{
    // A stopped process acts on SIGTERM only once it runs again, so it is continued first.
    if (stoppedPid)
        ::kill(pid_t(stoppedPid), SIGCONT);
    for (const qint64 pid : std::as_const(started))
        ::kill(pid_t(pid), SIGTERM);
    sessionBus.terminate();
    if (!sessionBus.waitForFinished(10000))
        sessionBus.kill();
}

QProcessEnvironment AccessibilitySession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xServer.display()));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Either variable would bypass what the session sets up: the first turns Qt's accessibility on
    // whatever the status says, the second names a bus without the launcher or the root window.
    environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    return environment;
}

bool AccessibilitySession::nameOnRootWindow(const QString &address)
{
    // xprop has to be told the format, here a string of 8-bit units. run() reports no exit status,
    // so the property is read back to learn whether it took; busAddress keeps the launcher's own
    // address.
    programprocess::run(QStringLiteral("xprop"),
        {"-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address}, environment());
    return programprocess::run(QStringLiteral("xprop"), {"-root", "AT_SPI_BUS"}, environment())
               .indexOf(address)
        >= 0;
}
