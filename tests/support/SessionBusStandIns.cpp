// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "SessionBusStandIns.h"

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Each constructor makes a Unix-socket bus address on which clients can connect and then hear
// nothing. It fills busAddress as its last step, so a setup that returns early leaves address()
// empty. The destructors undo only what was started.
SilentSocket::SilentSocket()
{
    const QByteArray path = folder.filePath(QStringLiteral("bus")).toLocal8Bit();
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    // The path must leave room for its closing zero: where sun_path has 108 bytes, 107 is the
    // longest accepted.
    if (!folder.isValid() || size_t(path.size()) >= sizeof name.sun_path)
        return;
    std::memcpy(name.sun_path, path.constData(), size_t(path.size()));
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr *>(&name), sizeof name) != 0
        || listen(listening, 64) != 0)
        return;
    busAddress = "unix:path=" + path.toStdString();
}

SilentSocket::~SilentSocket()
{
    if (listening >= 0)
        close(listening);
}

StoppedBus::StoppedBus()
{
    daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted())
        return;
    // The address is printed once the daemon listens.
    while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) { }
    const QByteArray line = daemon.readLine().trimmed();
    if (line.isEmpty())
        return;
    ::kill(pid_t(daemon.processId()), SIGSTOP);
    busAddress = line.toStdString();
}

StoppedBus::~StoppedBus()
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(daemon.processId()), SIGCONT);
    // Sent after SIGCONT, because a stopped process does not act on SIGTERM until it is continued;
    // kill() follows if it has not ended within ten seconds.
    daemon.terminate();
    if (!daemon.waitForFinished(10000)) {
        daemon.kill();
        daemon.waitForFinished();
    }
}
