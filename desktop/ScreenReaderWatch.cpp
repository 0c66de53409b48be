// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/ScreenReaderWatch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <QtGui/private/qtgui-config_p.h>
#if QT_CONFIG(accessibility_atspi_bridge)
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#endif

namespace desktop {

namespace {

const QString statusService = QStringLiteral("org.a11y.Bus");
const QString statusPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

#if QT_CONFIG(accessibility_atspi_bridge)
QSpiAccessibleBridge *bridge()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? dynamic_cast<QSpiAccessibleBridge *>(integration->accessibility())
                       : nullptr;
}
#endif

bool statusIsOn(const QVariantMap &properties)
{
    return properties.value(QStringLiteral("IsEnabled")).toBool()
        || properties.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

class StatusWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void propertiesChanged(
        const QString &interfaceName, const QVariantMap &changed, const QStringList &)
    {
        if (interfaceName == statusInterface && statusIsOn(changed))
            switchBridgeOn();
    }

    void statusRead(const QVariantMap &properties)
    {
        if (statusIsOn(properties))
            switchBridgeOn();
    }

    void statusUnread(const QDBusError &) { }

private:
    void switchBridgeOn()
    {
        if (QAccessible::isActive())
            return;
#if QT_CONFIG(accessibility_atspi_bridge)
        // What Qt's own connection tells the bridge when it finds the
        // status on: the bridge registers the application on the
        // accessibility bus and starts sending events.
        QSpiAccessibleBridge *spi = bridge();
        if (spi && spi->dBusConnection().isConnected())
            spi->enabledChanged(true);
#endif
    }
};

} // namespace

void watchScreenReaderStatus()
{
#if QT_CONFIG(accessibility_atspi_bridge)
    static QPointer<StatusWatch> watch;
    if (watch || !QCoreApplication::instance() || QAccessible::isActive() || !bridge())
        return;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    watch = new StatusWatch(QCoreApplication::instance());
    // By path alone: naming the service would cost a blocking look-up of its
    // owner, and only the bus launcher serves this path.
    session.connect(QString(), statusPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
        watch, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The status may have turned on between Qt's look at it and now. Asking
    // must not start the bus launcher where nobody uses it.
    QDBusMessage read = QDBusMessage::createMethodCall(
        statusService, statusPath, propertiesInterface, QStringLiteral("GetAll"));
    read << statusInterface;
    read.setAutoStartService(false);
    session.callWithCallback(
        read, watch, SLOT(statusRead(QVariantMap)), SLOT(statusUnread(QDBusError)));
#endif
}

} // namespace desktop

#include "ScreenReaderWatch.moc"
