#include "platform/TApplication.h"

#include "platform/ErrorMessage.h"
#include "platform/FormAccessibility.h"
#include "platform/Title.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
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
    // switchers get a sharp one.
    QIcon icon(QStringLiteral(":/MAINICON"));
    for (const char *larger : {":/MAINICON-64", ":/MAINICON-128"}) {
        if (QFile::exists(QLatin1String(larger)))
            icon.addFile(QLatin1String(larger));
    }
    QApplication::setWindowIcon(icon);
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
            mainForm->activateWindow();
            break;
        case ShowMinimizedNoActivate:
            // Nothing is painted before the window is restored, so its icon
            // cannot wait for a first frame: the task bar shows it now.
            LoadIcon();
            mainForm->showMinimized();
            break;
        default:
            mainForm->show();
            // Where no window manager activates new windows, the program
            // does, so that the keyboard works at once.
            mainForm->activateWindow();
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

    QWidget *previouslyActive = QApplication::activeWindow();
    const QPointer<QWidget> previousFocus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title,
        ShortenedForDisplay(MessageWithFullStop(error.what())), QMessageBox::Ok, mainForm);
    // Whatever was typed is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();

    // Give the window and the focus back ourselves: without a window manager
    // nobody else does.
    if (previouslyActive) {
        previouslyActive->activateWindow();
        if (previousFocus && previousFocus->window() == previouslyActive)
            previousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace platform
