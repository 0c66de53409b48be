// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/StartupOutput.h"

#include "desktop/DisplayAnswer.h"
#include "desktop/WhatIsMissing.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// Qt says why a plug-in could not be loaded only in a debug message, which
// is switched on while the window system starts.
constexpr const char *loadErrorCategory = "qt.core.library";

} // namespace

// Takes over the message handler, the category filter and standard error, in that order. `active`
// comes first because both static functions use it unchecked, and installing a filter at once runs
// it over the categories already registered.
StartupOutput::StartupOutput(
    const char *programName, DisplayEnvironment displays, QList<QByteArray> platforms)
    : name(programName)
    , environment(std::move(displays))
    , tried(std::move(platforms))
{
    active = this;
    previous = qInstallMessageHandler(&handle);
    previousFilter = QLoggingCategory::installFilter(&askForLoadErrors);
    standardError.begin();
}

void StartupOutput::endWithoutDisplay()
{
    // Must come before the line is printed, or that line would land in the capture and be lost at
    // exit. What was held is dropped.
    standardError.end();
    // Each display is asked by the program itself: what Qt's messages say
    // of one is not taken on trust.
    const QList<QByteArray> considered = platformsConsidered(environment, tried);
    DisplayAnswers answers;
    for (const QByteArray &platform : considered) {
        if (isX11(platform) && !environment.display.isEmpty())
            answers[pluginName(platform)] = DisplayAnswer::ofX(environment.display);
        else if (isWayland(platform))
            answers[pluginName(platform)] = DisplayAnswer::ofWayland(environment.waylandSocket());
    }
    sayCannotStart(
        name, whatIsMissing(environment, considered, attempts.failuresOf(considered), answers));
    std::_Exit(EXIT_FAILURE);
}

void StartupOutput::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Read before the check for a fatal message, so that the fatal text is among the attempts when
    // endWithoutDisplay(), which does not return, sums them up.
    active->attempts.read(type, context.category, text);
    if (type == QtFatalMsg)
        active->endWithoutDisplay();
    const bool askedFor = type == QtDebugMsg && !active->userAsksForLoadErrors
        && qstrcmp(context.category, loadErrorCategory) == 0;
    // Only the pointer to the category name is kept, so the name has to outlive the hold; file,
    // line and function are not kept.
    active->held.push_back({type, context.category, text, askedFor});
}

void StartupOutput::askForLoadErrors(QLoggingCategory *category)
{
    // Still null while installFilter() makes its first pass, since the old filter is known only
    // when that call returns.
    if (active->previousFilter)
        active->previousFilter(category);
    if (qstrcmp(category->categoryName(), loadErrorCategory) == 0) {
        // Noted before debug output is forced on; afterwards the user's own setting could no
        // longer be told apart.
        active->userAsksForLoadErrors = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    }
}

void StartupOutput::end()
{
    if (ended)
        return;
    ended = true;
    // Standard error has to be back before anything is passed on below.
    const QByteArray written = standardError.end();
    // Both hooks are taken out before `active` is cleared, as they would dereference it.
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previous);
    active = nullptr;
    // With xcb and wayland tried, a platform name of "xcb" passes everything on, while "wayland"
    // drops it all, as xcb failed first. The size check also keeps first() from an empty list.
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
