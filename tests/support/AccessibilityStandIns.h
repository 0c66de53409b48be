// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// A desktop session's accessibility stack of its own, for the program's
// start-up to meet with one of its parts stopped: an X server, a session
// bus, the accessibility bus launcher on it (which puts the accessibility
// bus's address on the X root window, as in every GNOME and Plasma session),
// the accessibility bus and its registry.

#include "OwnXServer.h"

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class AccessibilitySession
{
public:
    // The part stopped (SIGSTOP) once the session is up.
    enum class Stopped { Nothing, AccessibilityBus, Launcher, Registry };

    // `statusOn`: the session's accessibility status says accessibility is
    // on (org.a11y.Status IsEnabled), as once a screen reader has run.
    AccessibilitySession(Stopped stopped, bool statusOn);
    ~AccessibilitySession();
    AccessibilitySession(const AccessibilitySession &) = delete;
    AccessibilitySession &operator=(const AccessibilitySession &) = delete;

    // False when some part did not start.
    bool ready() const { return isReady; }
    // For a program in the session: its display and session bus, and
    // nothing of the test session's accessibility settings.
    QProcessEnvironment environment() const;
    QByteArray display() const { return xServer.display(); }
    // The accessibility bus the launcher put on the root window.
    QString accessibilityBus() const { return busAddress; }
    // Puts another address on the root window in its place.
    bool nameOnRootWindow(const QString &address);

private:
    bool start(Stopped stopped, bool statusOn);

    QTemporaryDir runtime;
    OwnXServer xServer;
    QProcess sessionBus;
    QString sessionAddress;
    QString busAddress;
    // The launcher, the accessibility bus and the registry, which the
    // session bus starts on demand and which are ended with it.
    QList<qint64> started;
    qint64 stoppedPid = 0;
    bool isReady = false;
};
