#include "platform/Program.h"

#include "platform/CharacterLocale.h"
#include "platform/ErrorMessage.h"
#include "platform/TApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// While the windowing system starts, Qt reports a missing display with a
// fatal message that aborts the process (and leaves a core dump). This
// handler turns that into one clear line and a plain exit; other messages
// of the platform plugin are held back and passed on once start-up worked.
class StartupMessages
{
public:
    explicit StartupMessages(const char *programName)
    {
        name = programName;
        previous = qInstallMessageHandler(&StartupMessages::handle);
    }
    ~StartupMessages()
    {
        qInstallMessageHandler(previous);
        for (const Held &message : held) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category);
            previous(message.type, context, message.text);
        }
        held.clear();
    }
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

private:
    struct Held
    {
        QtMsgType type;
        const char *category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s: cannot start: %s\n", name, describeDisplay().c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        const QByteArray category(context.category ? context.category : "");
        if (category.startsWith("qt.qpa"))
            held.push_back({type, context.category, text});
        else
            previous(type, context, text);
    }

    static std::string describeDisplay()
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
            return "the window system '" + platform.toStdString() + "' could not be started";
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return "no display (DISPLAY is not set)";
        return "the display '" + display.toStdString() + "' does not answer";
    }

    static inline const char *name = "";
    static inline QtMessageHandler previous = nullptr;
    static inline std::vector<Held> held;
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
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int RunProgram(int &argc, char **argv, void (*mainBlock)())
{
    std::optional<StartupMessages> startup(std::in_place, argc > 0 ? argv[0] : "program");
    QApplication qtApplication(argc, argv);
    startup.reset();
    // Qt has just taken the locale from the environment; only now can the
    // character handling be corrected.
    UseUtf8Characters();

    TApplication application(QCoreApplication::applicationFilePath());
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
