// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// An X server of a test's own, for what must not meet the other tests on
// the shared test display: its root window's properties, its clipboard.

#include <QByteArray>
#include <QProcess>

class OwnXServer
{
public:
    OwnXServer();
    ~OwnXServer();
    OwnXServer(const OwnXServer &) = delete;
    OwnXServer &operator=(const OwnXServer &) = delete;

    // As DISPLAY names it; empty when the server did not start.
    QByteArray display() const { return name; }

private:
    QProcess server;
    QByteArray name;
};
