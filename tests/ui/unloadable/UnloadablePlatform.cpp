// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// A window-system plug-in that Qt finds, by the key in its metadata, and
// cannot load: the library it needs is not on the loader's path. What a
// user meets when a plug-in's own dependency is missing or cannot be mapped.

#include <QObject>

int MissingDependency();

// The plug-in uses the library, so the linker keeps it as a dependency.
int UnloadablePlatformDependency()
{
    return MissingDependency();
}

class UnloadablePlatform : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(
        IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "unloadable.json")
};

#include "UnloadablePlatform.moc"
