#include "platform/TApplication.h"

#include "platform/ActivationPolicy.h"
#include "platform/ErrorBox.h"
#include "platform/ErrorMessage.h"
#include "platform/FormAccessibility.h"
#include "platform/ScreenReaderWatch.h"
#include "platform/Title.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace platform {

TApplication *Application = nullptr;

TApplication::TApplication(const QString &programFilePath)
    : title(TitleFromFileName(programFilePath))
{
    // The title is also the program's name to the desktop (the X11 window
    // class, the desktop entry's StartupWMClass), but is not added to the
    // captions of its windows.
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // On Wayland the desktop entry's id is the app id, the one way a shell
    // can tie the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_DESKTOP_ID));
    // Closing the main form ends the program, even while another window of
    // it is still open; an error box closing must not.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFormAccessibility();
}

TApplication::~TApplication()
{
    mainForm = nullptr;
    forms.clear();
}

void TApplication::Initialize() { }

void TApplication::LoadIcon()
{
    if (iconLoaded)
        return;
    iconLoaded = true;
    // The program's icon resource MAINICON, with larger renderings of the
    // same picture where the program has them, so HiDPI screens and task
    // switchers get a sharp one. Each is read as the PNG it is: left to find
    // out, Qt asks the MIME database and loads every image format plug-in
    // (GIF, ICO, JPEG with its library), about 1 MiB that stays resident.
    QIcon icon;
    for (const char *name : {":/MAINICON", ":/MAINICON-64", ":/MAINICON-128"}) {
        QImageReader reader(QLatin1String(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

void TApplication::FirstFrameDrawn()
{
    LoadIcon();
    WatchScreenReaderStatus();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainForm)
        mainForm = form.get();
    forms.push_back(std::move(form));
}

void TApplication::Run()
{
    // Desktop launchers give no show command.
    Run(ShowNormal);
}

void TApplication::Run(int showCommand)
{
    // The main form may have been closed before the loop runs: while showing
    // it ran events (an accessibility bridge can), say. Quitting did nothing
    // then, so the loop must not start at all.
    if (terminated)
        return;
    ShowMainForm(showCommand);
    if (!terminated)
        QApplication::exec();
}

void TApplication::ShowMainForm(int showCommand)
{
    if (mainForm) {
        switch (showCommand) {
        case ShowMaximized:
            mainForm->showMaximized();
            ActivateShownWindow(*mainForm);
            break;
        case ShowMinimizedNoActivate:
            // Nothing is painted before the window is restored, so its icon
            // cannot wait for a first frame: the task bar shows it now.
            LoadIcon();
            mainForm->showMinimized();
            break;
        default:
            mainForm->show();
            ActivateShownWindow(*mainForm);
            break;
        }
    }
}

void TApplication::Terminate()
{
    terminated = true;
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception &error)
{
    LoadIcon();
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    ErrorBox box(title, ShortenedForDisplay(MessageWithFullStop(error.what())), mainForm);
    box.exec();
    ReactivateAfterBox(previouslyActive);
}

} // namespace platform
