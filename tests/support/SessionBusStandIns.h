// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// Session buses that take a connection and never answer, for the program's
// start-up to meet: a socket that is listened on and never served, and a
// real bus daemon that has been stopped.

#include <QProcess>
#include <QTemporaryDir>

#include <string>

// A socket that accepts connections (the kernel completes them) and never
// writes a byte.
class SilentSocket
{
public:
    SilentSocket();
    ~SilentSocket();
    SilentSocket(const SilentSocket &) = delete;
    SilentSocket &operator=(const SilentSocket &) = delete;

    // Its D-Bus address; empty when the socket could not be made.
    std::string address() const { return busAddress; }
    // The folder that holds it, as the socket "bus" (where a user's session
    // manager keeps the bus in XDG_RUNTIME_DIR).
    std::string folderPath() const { return folder.path().toStdString(); }

private:
    QTemporaryDir folder;
    int listening = -1;
    std::string busAddress;
};

// A session bus daemon of its own, stopped (SIGSTOP) once it listens, and
// let go and ended again when this goes.
class StoppedBus
{
public:
    StoppedBus();
    ~StoppedBus();
    StoppedBus(const StoppedBus &) = delete;
    StoppedBus &operator=(const StoppedBus &) = delete;

    // Its D-Bus address; empty when the daemon did not start.
    std::string address() const { return busAddress; }

private:
    QProcess daemon;
    std::string busAddress;
};
