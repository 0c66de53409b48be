// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TApplication.h"

#include "controls/ErrorBox.h"
#include "controls/ErrorMessage.h"
#include "controls/EventDispatch.h"
#include "controls/FormAccessibility.h"
#include "controls/ProgramIcon.h"
#include "controls/Title.h"
#include "desktop/ActivationPolicy.h"
#include "desktop/DesktopIdentity.h"
#include "desktop/ScreenReaderWatch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace controls {

TApplication *Application = nullptr;

TApplication::TApplication(const QString &programFilePath)
    : title(TitleFromFileName(programFilePath))
{
    Application = this;
    SetErrorDisplay([this](const std::exception &error) { ShowException(error); });
    desktop::IdentifyToDesktop(title);
    // Closing the main form ends the program, even while another window of
    // it is still open; an error box closing must not.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFormAccessibility();
}

TApplication::~TApplication()
{
    mainForm = nullptr;
    forms.clear();
    SetErrorDisplay({});
    Application = nullptr;
}

void TApplication::Initialize() { }

void TApplication::LoadIcon()
{
    if (iconLoaded)
        return;
    iconLoaded = true;
    QApplication::setWindowIcon(ProgramIcon());
}

void TApplication::FirstFrameDrawn()
{
    LoadIcon();
    desktop::WatchScreenReaderStatus();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    QObject::connect(form.get(), &TForm::FirstFrameDrawn, [this] { FirstFrameDrawn(); });
    if (!mainForm) {
        mainForm = form.get();
        // Closing the main form ends the program.
        QObject::connect(mainForm, &TForm::Closed, [this] { Terminate(); });
    }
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
        exitCode = QApplication::exec();
}

void TApplication::ShowMainForm(int showCommand)
{
    if (mainForm) {
        switch (showCommand) {
        case ShowMaximized:
            mainForm->showMaximized();
            desktop::ActivateShownWindow(*mainForm);
            break;
        case ShowMinimizedNoActivate:
            // Nothing is painted before the window is restored, so its icon
            // cannot wait for a first frame: the task bar shows it now.
            LoadIcon();
            mainForm->showMinimized();
            break;
        default:
            mainForm->show();
            desktop::ActivateShownWindow(*mainForm);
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
    desktop::ReactivateAfterBox(previouslyActive);
}

} // namespace controls
