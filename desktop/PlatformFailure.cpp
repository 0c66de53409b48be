// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/PlatformFailure.h"

#include "desktop/WindowSystem.h"

#include <QLatin1StringView>

#include <cstring>

namespace desktop {

namespace {

// The name in quotes after `prefix` when `text` begins with it.
QByteArray quotedNameAfter(const QString &text, QLatin1StringView prefix)
{
    // The prefix includes the opening quote, so for `plugin "xcb" in` the name runs from there to
    // the next quote: xcb. Without a closing quote the result is empty.
    if (!text.startsWith(prefix))
        return {};
    const qsizetype end = text.indexOf(u'"', prefix.size());
    return end < 0 ? QByteArray() : text.mid(prefix.size(), end - prefix.size()).toUtf8();
}

} // namespace

// Gathers loadError and warnings until a message names the plug-in whose try has ended, then files
// them under that name.
void PlatformAttempts::read(QtMsgType type, const char *category, const QString &text)
{
    const char *name = category ? category : "";
    if (std::strcmp(name, "qt.core.library") == 0) {
        const QLatin1StringView marker(" cannot load: ");
        if (const qsizetype at = text.indexOf(marker); at >= 0)
            loadError = text.mid(at + marker.size()).trimmed().toStdString();
        // Returns even without the marker, so that no message of this category ends up among the
        // warnings.
        return;
    }
    if (std::strcmp(name, "qt.qpa.plugin") == 0) {
        const QByteArray notLoaded
            = quotedNameAfter(text, QLatin1StringView("Could not load the Qt platform plugin \""));
        const QByteArray notFound
            = quotedNameAfter(text, QLatin1StringView("Could not find the Qt platform plugin \""));
        if (!notLoaded.isEmpty()) {
            // A load error decides the kind; warnings gathered in the same try are then dropped.
            if (!loadError.empty())
                accounted[notLoaded] = {PlatformFailure::Kind::NotLoaded, loadError};
            else
                accounted[notLoaded] = {PlatformFailure::Kind::DidNotStart, warnings};
        } else if (!notFound.isEmpty()) {
            accounted[notFound] = {PlatformFailure::Kind::NotInstalled, {}};
        }
        // Both are emptied so that the next try does not inherit them, and the return keeps the
        // closing message itself out of the warnings.
        if (!notLoaded.isEmpty() || !notFound.isEmpty()) {
            loadError.clear();
            warnings.clear();
            return;
        }
    }
    // Messages of qt.qpa.plugin that name no plug-in get here too.
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (!warnings.empty())
            warnings += "; ";
        warnings += text.trimmed().toStdString();
    }
}

PlatformFailures PlatformAttempts::failuresOf(const QList<QByteArray> &platforms) const
{
    PlatformFailures of;
    for (const QByteArray &platform : platforms) {
        // Entries that give the same name share one result.
        const QByteArray name = pluginName(platform);
        const auto found = accounted.find(name);
        of[name] = found != accounted.end()
            ? found->second
            : PlatformFailure{PlatformFailure::Kind::DidNotStart, warnings};
    }
    return of;
}

} // namespace desktop
