// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace desktop {

// What Qt is started with: the program's own arguments, with two changes.
// In place of argv[0] the title: Qt names a window whose caption is empty
// after argv[0], and an empty title must stay empty. And for X11 the name
// the program is installed under as the instance half of its window class,
// which is what desktops match first against the desktop entry's
// StartupWMClass, whatever the program file is called. RESOURCE_NAME, or
// a -name argument, still wins, as X11 programs let their users choose.
class QtArguments
{
public:
    QtArguments(int argc, char **argv, const QString &title);

    // What QApplication's constructor takes; they live as long as this.
    int count = 0;
    std::vector<char *> values;

private:
    std::vector<QByteArray> storage;
};

} // namespace desktop
