// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "OwnXServer.h"

OwnXServer::OwnXServer()
{
    // Without -noreset the server forgets its root window's properties
    // whenever its last client goes.
    server.start(QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
    if (!server.waitForStarted())
        return;
    while (!server.canReadLine() && server.waitForReadyRead(10000)) { }
    const QByteArray number = server.readLine().trimmed();
    if (!number.isEmpty())
        name = ':' + number;
}

OwnXServer::~OwnXServer()
{
    server.kill();
    server.waitForFinished();
}
