// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// An input method of its own for the program to meet: an X server and an
// ibus daemon serving it, with a configuration folder of their own, the
// daemon stopped (SIGSTOP) or not.

#include "OwnXServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class IbusSession
{
public:
    explicit IbusSession(bool stopped);
    ~IbusSession();
    IbusSession(const IbusSession &) = delete;
    IbusSession &operator=(const IbusSession &) = delete;

    // False when the X server or the daemon did not start.
    bool ready() const { return !busAddress.isEmpty(); }
    // For a program that asks for ibus on this display.
    QProcessEnvironment environment() const;
    QByteArray display() const { return xServer.display(); }
    // ibus's own bus, as the daemon names it for its clients.
    QString address() const { return busAddress; }

private:
    QTemporaryDir configuration;
    OwnXServer xServer;
    QProcess daemon;
    QString busAddress;
    bool isStopped = false;
};
