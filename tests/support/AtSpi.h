// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader reads of another process's windows, through the
// accessibility bus (AT-SPI over D-Bus): names, roles, states, extents.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include <optional>

namespace atspi {

// One accessible object of an application, as (bus name, object path).
struct Object
{
    QString service;
    QDBusObjectPath path;

    bool operator==(const Object &other) const
    {
        return service == other.service && path == other.path;
    }
};

class Reader
{
public:
    // Connects to the accessibility bus of the session bus this process
    // runs in; isConnected() says whether that worked.
    Reader();
    bool isConnected() const { return bus.isConnected(); }

    // The application root of the process `pid`, once it has registered.
    std::optional<Object> application(qint64 pid) const;

    QList<Object> children(const Object &object) const;
    QString name(const Object &object) const;
    QString role(const Object &object) const; // e.g. "frame", "push button"
    bool isActive(const Object &object) const;
    bool isFocused(const Object &object) const;
    // The whole text of an object with a Text interface (empty without one).
    QString text(const Object &object) const;
    // The text attributes at `offset`, with the defaults, as a screen
    // reader asks for them to find the text's language ("language" → "ru").
    QMap<QString, QString> textAttributes(const Object &object, int offset) const;
    // Screen extents as the application reports them.
    QRect extents(const Object &object) const;

    // The application's top-level window with this role and name.
    std::optional<Object> window(
        const Object &application, const QString &role, const QString &windowName) const;
    // The first object below `root` with this name (and role, unless empty).
    std::optional<Object> find(
        const Object &root, const QString &role, const QString &objectName) const;
    // The object below `root` that has the keyboard focus.
    std::optional<Object> focused(const Object &root) const;

private:
    quint64 states(const Object &object) const;

    QDBusConnection bus;
};

} // namespace atspi
