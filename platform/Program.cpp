#include "platform/Program.h"

#include "platform/CharacterLocale.h"
#include "platform/ErrorBox.h"
#include "platform/ErrorMessage.h"
#include "platform/PlatformFailure.h"
#include "platform/SessionBus.h"
#include "platform/StandardErrorCapture.h"
#include "platform/TApplication.h"
#include "platform/Title.h"
#include "platform/WindowSystem.h"
#include "platform/XDisplayAnswer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// While the windowing system starts, everything it says is held back: Qt's
// messages, and what the libraries below it write to standard error
// themselves (the Wayland library does, on a socket it cannot find). When
// no display can be used, Qt ends with a fatal message that would abort the
// process; instead the user gets one line naming what is missing, and exit
// code 1. Once a display is up, what was held is passed on, but for the
// complaints of the window systems tried before it.
class StartupOutput
{
public:
    StartupOutput(const char *programName, DisplayEnvironment displays, QList<QByteArray> platforms)
    {
        name = programName;
        environment = std::move(displays);
        tried = std::move(platforms);
        previous = qInstallMessageHandler(&StartupOutput::handle);
        previousFilter = QLoggingCategory::installFilter(&StartupOutput::askForLoadErrors);
        standardError.Begin();
    }
    ~StartupOutput() { End(); }
    StartupOutput(const StartupOutput &) = delete;
    StartupOutput &operator=(const StartupOutput &) = delete;

    // Once the window system is up: passes on what was held.
    void End()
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

    [[noreturn]] static void noDisplay()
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

private:
    struct Held
    {
        QtMsgType type;
        const char *category;
        QString text;
        bool askedFor; // switched on here, not by the user
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        attempts.Read(type, context.category, text);
        if (type == QtFatalMsg)
            noDisplay();
        const bool askedFor = type == QtDebugMsg && !userAsksForLoadErrors
            && qstrcmp(context.category, loadErrorCategory) == 0;
        held.push_back({type, context.category, text, askedFor});
    }

    // Qt says why a plug-in could not be loaded only in a debug message,
    // which is switched on while the window system starts.
    static void askForLoadErrors(QLoggingCategory *category)
    {
        if (previousFilter)
            previousFilter(category);
        if (qstrcmp(category->categoryName(), loadErrorCategory) == 0) {
            userAsksForLoadErrors = category->isDebugEnabled();
            category->setEnabled(QtDebugMsg, true);
        }
    }

    static constexpr const char *loadErrorCategory = "qt.core.library";

    bool ended = false;
    static inline const char *name = "";
    static inline DisplayEnvironment environment;
    static inline QList<QByteArray> tried;
    static inline QtMessageHandler previous = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter = nullptr;
    static inline bool userAsksForLoadErrors = false;
    static inline std::vector<Held> held;
    static inline PlatformAttempts attempts;
    static inline StandardErrorCapture standardError;
};

// Qt reads the platform list from the environment only while it starts; the
// program's choice is put there for that moment and taken back.
class PlatformChoice
{
public:
    explicit PlatformChoice(
        const DisplayEnvironment &environment, const QList<QByteArray> &platforms)
    {
        if (environment.platform.isEmpty() && !platforms.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", platforms.join(';'));
            chosen = true;
        }
    }
    ~PlatformChoice() { End(); }
    PlatformChoice(const PlatformChoice &) = delete;
    PlatformChoice &operator=(const PlatformChoice &) = delete;

    void End()
    {
        if (chosen)
            qunsetenv("QT_QPA_PLATFORM");
        chosen = false;
    }

private:
    bool chosen = false;
};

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
    QtArguments(int argc, char **argv, const QString &title)
    {
        storage.push_back(title.toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("RESOURCE_NAME")) {
            storage.push_back("-name");
            storage.push_back(PROGRAM_INSTALLED_NAME);
        }
        for (int i = 1; i < argc; ++i)
            storage.push_back(argv[i]);
        for (QByteArray &argument : storage)
            values.push_back(argument.data());
        values.push_back(nullptr);
        count = int(storage.size());
    }

    int count = 0;
    std::vector<char *> values;

private:
    std::vector<QByteArray> storage;
};

void ShowFatalError(const std::exception &error)
{
    if (Application)
        Application->LoadIcon();
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString text = QStringLiteral("Exception %1 in module %2.\n%3")
                             .arg(ExceptionClassName(error), module,
                                 ShortenedForDisplay(MessageWithFullStop(error.what())));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ErrorBox box(QStringLiteral("Application Error"), text, nullptr);
    box.exec();
}

} // namespace

int RunProgram(int &argc, char **argv, void (*mainBlock)())
{
    const char *programName = argc > 0 && argv[0] ? argv[0] : "program";
    const DisplayEnvironment displays = DisplayEnvironment::OfProcess(argc, argv);
    const QList<QByteArray> platforms = PlatformsToTry(displays);
    if (platforms.isEmpty()) {
        std::fprintf(stderr, "%s: cannot start: %s\n", programName,
            WhatIsMissing(displays, platforms).c_str());
        return EXIT_FAILURE;
    }

    // Before Qt can wait for it.
    const std::string silentBus = AvoidSilentSessionBus();

    // The title is made from the name the program was started under, which
    // for a link is the link's name, not its target's.
    const QString startedAs = QString::fromLocal8Bit(programName);
    StartupOutput startup(programName, displays, platforms);
    PlatformChoice choice(displays, platforms);
    QtArguments qtArguments(argc, argv, TitleFromFileName(startedAs));
    QApplication qtApplication(qtArguments.count, qtArguments.values.data());
    choice.End();
    startup.End();
    if (!silentBus.empty()) {
        std::fprintf(stderr,
            "%s: the session bus '%s' does not answer; running without accessibility\n",
            programName, silentBus.c_str());
    }
    // Qt has just taken the locale from the environment; only now can the
    // character handling be corrected.
    UseUtf8Characters();

    TApplication application(startedAs);
    Application = &application;
    int exitCode = EXIT_SUCCESS;
    try {
        mainBlock();
    } catch (const std::exception &error) {
        ShowFatalError(error);
        exitCode = EXIT_FAILURE;
    } catch (...) {
        ShowFatalError(std::runtime_error("Unknown exception"));
        exitCode = EXIT_FAILURE;
    }
    Application = nullptr;
    return exitCode;
}

} // namespace platform
