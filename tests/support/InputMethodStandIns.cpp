// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "InputMethodStandIns.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <unistd.h>

// Starts an ibus daemon on a private display and waits for the address it writes into the private
// configuration folder. That address doubles as the sign of readiness, so a failure at any step
// simply leaves it empty. The daemon is frozen only after the address is known, since a stopped
// one would not write it. The destructor ends the daemon together with its helpers through their
// process group.
IbusSession::IbusSession(bool stopped)
{
    if (xServer.display().isEmpty() || !configuration.isValid())
        return;

    QProcessEnvironment daemonEnvironment = environment();
    // What ibus keeps in the user's settings stays with this session.
    daemonEnvironment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    daemon.setProcessEnvironment(daemonEnvironment);
    // In a process group of its own, with the helpers it starts.
    daemon.setChildProcessModifier([] { ::setpgid(0, 0); });
    daemon.start(QStringLiteral("ibus-daemon"),
        {QStringLiteral("--panel=disable"), QStringLiteral("--config=default")});
    if (!daemon.waitForStarted())
        return;
    // The daemon names its bus in the configuration folder once it serves it.
    const QString folder = configuration.filePath(QStringLiteral("ibus/bus"));
    QDeadlineTimer named(20000);
    while (busAddress.isEmpty() && !named.hasExpired()) {
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &line : file.readAll().split('\n')) {
                // sizeof counts the terminating zero, so 14 - 1 = 13 characters are skipped,
                // exactly the length of the prefix.
                if (line.startsWith("IBUS_ADDRESS="))
                    busAddress = QString::fromLatin1(line.mid(int(sizeof "IBUS_ADDRESS=") - 1));
            }
        }
        if (busAddress.isEmpty())
            QThread::msleep(20);
    }
    if (!busAddress.isEmpty() && stopped)
        isStopped = ::kill(pid_t(daemon.processId()), SIGSTOP) == 0;
}

IbusSession::~IbusSession()
{
    if (daemon.state() != QProcess::NotRunning) {
        // setpgid(0, 0) in the child made its pid the group's id too; a negative pid in kill()
        // addresses the whole group. Only the daemon itself was stopped, so only it is continued.
        const pid_t group = pid_t(daemon.processId());
        if (isStopped)
            ::kill(group, SIGCONT);
        ::kill(-group, SIGTERM);
        if (!daemon.waitForFinished(10000)) {
            ::kill(-group, SIGKILL);
            daemon.waitForFinished();
        }
    }
}

QProcessEnvironment IbusSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xServer.display()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    // This variable would send ibus clients to an address file other than the one in the private
    // folder.
    environment.remove(QStringLiteral("IBUS_ADDRESS_FILE"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}
