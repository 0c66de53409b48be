// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Another program holding a long text on the clipboard, as a text editor
// does after Copy: the paste benchmark takes it from here through the X
// server, the way a user's paste arrives. "clipboard_owner MIB" puts MIB
// mebibytes of digits there, prints "owned" and serves requests until it is
// ended (at most ten minutes).

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const long mebibytes = argc > 1 ? std::atol(argv[1]) : 10;
    QGuiApplication::clipboard()->setText(QString(qsizetype(mebibytes) << 20, u'9'));
    std::printf("owned\n");
    std::fflush(stdout);
    QTimer::singleShot(600000, &application, &QCoreApplication::quit);
    return QGuiApplication::exec();
}
