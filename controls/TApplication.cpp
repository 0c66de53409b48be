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
#include "desktop/ShowCommand.h"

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
    desktop::identifyToDesktop(title);
    // Closing the main form ends the program, even while another window of
    // it is still open; an error box closing must not.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFormAccessibility();
}

TApplication::~TApplication()
{
    // Nothing points at a form once it is gone: the references CreateForm
    // set are cleared before the forms go.
    for (const std::function<void()> &clear : clearReferences)
        clear();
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
#if QT_CONFIG(accessibility_atspi_bridge)
    desktop::watchScreenReaderStatus();
#endif
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference)
{
    // The application object outlives its forms: each form is the context.
    QObject::connect(
        form.get(), &TForm::FirstFrameDrawn, form.get(), [this] { FirstFrameDrawn(); });
    if (!mainForm) {
        mainForm = form.get();
        // Closing the main form ends the program.
        QObject::connect(mainForm, &TForm::Closed, mainForm, [this] { Terminate(); });
    }
    forms.push_back(std::move(form));
    clearReferences.push_back(std::move(clearReference));
}

void TApplication::Run()
{
    Run(desktop::starterShowCommand());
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
            desktop::activateShownWindow(*mainForm);
            break;
        case ShowMinimizedNoActivate:
            // Nothing is painted before the window is restored, so its icon
            // cannot wait for a first frame: the task bar shows it now.
            LoadIcon();
            mainForm->showMinimized();
            break;
        default:
            mainForm->show();
            desktop::activateShownWindow(*mainForm);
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
    // A widget that holds the mouse (by grabMouse, or a popup a press went
    // down in) would keep it through the box's own event loop: every click
    // would go to that widget and none to the box, whose OK the user could
    // then reach by the keyboard alone.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    ErrorBox box(title, ShortenedForDisplay(MessageWithFullStop(error.what())), mainForm);
    box.exec();
    desktop::reactivateAfterBox(previouslyActive);
}

} // namespace controls
