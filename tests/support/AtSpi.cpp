// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "AtSpi.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace atspi {

namespace {

// Reads another process's accessible objects with blocking D-Bus calls, asking afresh each time
// and keeping no copy. A Reader asks the session bus for the accessibility bus's address and
// connects there; application() then finds a process under the registry's root, and window(),
// find() and focused() go down from an object through children(), testing names, roles or states.
// Calls to an object wait at most two seconds, and a failed one yields an empty or zero value, so
// an object that has gone looks like one with nothing to tell.
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString componentInterface = QStringLiteral("org.a11y.atspi.Component");
const QString registry = QStringLiteral("org.a11y.atspi.Registry");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// Bits of the two-word state set.
constexpr int StateActive = 1;
constexpr int StateFocused = 12;

// The (so) pairs are read by hand, so no D-Bus meta-type needs registering.
QList<Object> objectList(const QDBusMessage &reply)
{
    QList<Object> objects;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return objects;
    // The const selects the reading overloads: on a non-const QDBusArgument, beginArray() and
    // beginStructure() are the ones for writing.
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Object object;
        argument.beginStructure();
        argument >> object.service >> object.path;
        argument.endStructure();
        objects.append(object);
    }
    argument.endArray();
    return objects;
}

QString accessibilityBusAddress()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
        QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value() : QString();
}

} // namespace

// The fixed connection name is shared by the whole process: while that connection exists, another
// Reader gets the same one back, whatever address it passes.
Reader::Reader()
    : bus(QDBusConnection::connectToBus(accessibilityBusAddress(), QStringLiteral("atspi-reader")))
{ }

std::optional<Object> Reader::application(qint64 pid) const
{
    // Registered applications are the children of the registry's root object. Each is matched by
    // the pid the bus daemon reports for its connection, so its accessible name plays no part. A
    // process that has not registered yet gives nullopt, and a caller may ask again.
    const QList<Object> applications = children({registry, QDBusObjectPath(rootPath)});
    for (const Object &candidate : applications) {
        const QDBusReply<uint> owner = bus.interface()->servicePid(candidate.service);
        if (owner.isValid() && owner.value() == pid)
            return candidate;
    }
    return std::nullopt;
}

QList<Object> Reader::children(const Object &object) const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path.path(), accessibleInterface, QStringLiteral("GetChildren"));
    return objectList(bus.call(call, QDBus::Block, 2000));
}

QString Reader::name(const Object &object) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path.path(),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Name is a property and not a method, so it is read through Properties.Get, whose answer
    // comes wrapped in a variant.
    call << accessibleInterface << QStringLiteral("Name");
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value().variant().toString() : QString();
}

QString Reader::role(const Object &object) const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path.path(), accessibleInterface, QStringLiteral("GetRoleName"));
    const QDBusReply<QString> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value() : QString();
}

quint64 Reader::states(const Object &object) const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path.path(), accessibleInterface, QStringLiteral("GetState"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    QList<uint> words;
    reply.arguments().first().value<QDBusArgument>() >> words;
    quint64 bits = 0;
    // The first word gives bits 0 to 31, the second bits 32 to 63. Each is widened before the
    // shift, as shifting a 32-bit value by 32 is undefined. Words {4098, 0} give 4098 = 4096 + 2,
    // which is bits 12 and 1: focused and active.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        bits |= quint64(words[i]) << (32 * i);
    return bits;
}

bool Reader::isActive(const Object &object) const
{
    return states(object) & (quint64(1) << StateActive);
}

bool Reader::isFocused(const Object &object) const
{
    return states(object) & (quint64(1) << StateFocused);
}

QString Reader::text(const Object &object) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path.path(),
        QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"));
    // An end offset of -1 stands for the end of the text.
    call << 0 << -1;
    const QDBusReply<QString> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value() : QString();
}

QMap<QString, QString> Reader::textAttributes(const Object &object, int offset) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path.path(),
        QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetAttributeRun"));
    call << offset << true;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    QMap<QString, QString> attributes;
    // The reply goes on with the start and end of the run; only the map is taken. On failure the
    // map stays empty, just as for text without attributes.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().first().value<QDBusArgument>() >> attributes;
    return attributes;
}

QRect Reader::extents(const Object &object) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        object.service, object.path.path(), componentInterface, QStringLiteral("GetExtents"));
    call << uint(0); // screen coordinates
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    // Const for the same reason as in objectList(): the structure is being read, not written.
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    return QRect(x, y, width, height);
}

std::optional<Object> Reader::window(
    const Object &application, const QString &windowRole, const QString &windowName) const
{
    // Looks at direct children only, so a nested object with the same role and name is not found.
    for (const Object &candidate : children(application)) {
        if (role(candidate) == windowRole && name(candidate) == windowName)
            return candidate;
    }
    return std::nullopt;
}

std::optional<Object> Reader::find(
    const Object &root, const QString &objectRole, const QString &objectName) const
{
    for (const Object &child : children(root)) {
        // Depth first, with each child tested before what lies below it: for children A (holding
        // A1) and B the order is A, A1, B. The root itself is not tested. The name is compared
        // first, which spares the role call for objects that do not match.
        if (name(child) == objectName && (objectRole.isEmpty() || role(child) == objectRole))
            return child;
        if (std::optional<Object> below = find(child, objectRole, objectName))
            return below;
    }
    return std::nullopt;
}

std::optional<Object> Reader::focused(const Object &root) const
{
    for (const Object &child : children(root)) {
        // Same walk as find(). If an object and one of its descendants both report focus, the
        // outer one is returned.
        if (isFocused(child))
            return child;
        if (std::optional<Object> below = focused(child))
            return below;
    }
    return std::nullopt;
}

} // namespace atspi
