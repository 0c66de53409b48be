// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/StartupOutput.h"

#include "desktop/PlatformFailure.h"
#include "desktop/StandardErrorCapture.h"
#include "desktop/XDisplayAnswer.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace desktop {

namespace {

// Qt says why a plug-in could not be loaded only in a debug message, which
// is switched on while the window system starts.
constexpr const char *loadErrorCategory = "qt.core.library";

struct Held
{
    QtMsgType type;
    const char *category;
    QString text;
    bool askedFor; // switched on here, not by the user
};

// Qt's message handler and category filter are plain functions, so what they
// need lives here, for the one start-up of the process.
const char *name = "";
DisplayEnvironment environment;
QList<QByteArray> tried;
QtMessageHandler previous = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
bool userAsksForLoadErrors = false;
std::vector<Held> held;
PlatformAttempts attempts;
StandardErrorCapture standardError;

[[noreturn]] void noDisplay()
{
    standardError.End();
    PlatformFailures failures = attempts.Failures();
    // An X display that does not seem to answer may have refused the
    // connection: only the display itself can say which, and why.
    for (auto &[platform, failure] : failures) {
        if (!platform.startsWith("xcb") || failure.kind != PlatformFailure::Kind::NoAnswer
            || environment.display.isEmpty())
            continue;
        const XDisplayAnswer answer = XDisplayAnswer::Of(environment.display);
        if (answer.kind == XDisplayAnswer::Kind::Refused)
            failure = {PlatformFailure::Kind::Refused, answer.reason};
        else if (answer.kind == XDisplayAnswer::Kind::Accepted)
            failure.kind = PlatformFailure::Kind::NotStarted;
    }
    std::fprintf(stderr, "%s: cannot start: %s\n", name,
        WhatIsMissing(environment, tried, failures).c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    attempts.Read(type, context.category, text);
    if (type == QtFatalMsg)
        noDisplay();
    const bool askedFor = type == QtDebugMsg && !userAsksForLoadErrors
        && qstrcmp(context.category, loadErrorCategory) == 0;
    held.push_back({type, context.category, text, askedFor});
}

void askForLoadErrors(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    if (qstrcmp(category->categoryName(), loadErrorCategory) == 0) {
        userAsksForLoadErrors = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    }
}

} // namespace

StartupOutput::StartupOutput(
    const char *programName, DisplayEnvironment displays, QList<QByteArray> platforms)
{
    name = programName;
    environment = std::move(displays);
    tried = std::move(platforms);
    previous = qInstallMessageHandler(&handle);
    previousFilter = QLoggingCategory::installFilter(&askForLoadErrors);
    standardError.Begin();
}

void StartupOutput::End()
{
    if (ended)
        return;
    ended = true;
    const QByteArray written = standardError.End();
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previous);
    if (tried.size() < 2 || QGuiApplication::platformName() == QLatin1String(tried.first())) {
        std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
        for (const Held &message : held) {
            if (message.askedFor)
                continue;
            const QMessageLogContext context(nullptr, 0, nullptr, message.category);
            previous(message.type, context, message.text);
        }
    }
    held.clear();
}

} // namespace desktop
