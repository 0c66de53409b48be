// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/TForm.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace controls {

// The program's application object: it owns the forms, runs the event loop
// and shows every error that escapes an event handler. One exists for the
// whole run, made by RunProgram before the program's own code starts; while
// it lives, Application points at it and it is the error display of
// DispatchEvent.
class TApplication
{
public:
    // The show commands a starter can ask for; any other value shows the
    // main window normally.
    static constexpr int ShowNormal = 1;
    static constexpr int ShowMaximized = 3;
    static constexpr int ShowMinimizedNoActivate = 7;

    explicit TApplication(const QString &programFilePath);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // The hook for start-up work before the first form; the program needs none.
    void Initialize();

    // Makes a form from its description and keeps it until the program ends.
    // `reference` holds the form from the moment it exists, and is cleared
    // again when its description fails to load or when the application
    // object goes with its forms. The first form made is the main form.
    template <class Form> void CreateForm(Form *&reference);

    // Shows the main form, normally or as `showCommand` asks, and runs the
    // event loop until the main form is closed.
    void Run();
    void Run(int showCommand);

    // Shows the main form as Run does, without running the event loop.
    void ShowMainForm(int showCommand);

    // Ends the event loop, or keeps Run from entering it when it has not
    // started yet.
    void Terminate();

    // Shows `error` in a modal box owned by the main form: the message with
    // its full stop, captioned with the title, the stop icon and one OK
    // button. The window and the focus are as before once it closes.
    void ShowException(const std::exception &error);

    // Gives the program its icon, MAINICON. The window can be drawn without
    // it, and decoding its three PNGs and handing them to the window system
    // would otherwise be paid for before the first frame, so it waits for
    // that frame (FirstFrameDrawn). Error boxes ask for it too. Only the
    // first call does anything.
    void LoadIcon();

    // What a form's first frame on the screen need not wait for: the icon,
    // and watching for a screen reader that starts after the program
    // (watchScreenReaderStatus). Done when a form has drawn its first frame.
    void FirstFrameDrawn();

    QString Title() const { return title; }
    TForm *MainForm() const { return mainForm; }

    // What the event loop ended with: 0 once the main form is closed. Qt
    // 6.11 ends it with 1 when the X server goes away (Qt 6.4 ends the
    // process itself then).
    int ExitCode() const { return exitCode; }

private:
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);

    QString title;
    int exitCode = 0;
    std::vector<std::unique_ptr<TForm>> forms;
    // One for each form, clearing the reference CreateForm set.
    std::vector<std::function<void()>> clearReferences;
    TForm *mainForm = nullptr;
    bool terminated = false;
    bool iconLoaded = false;
};

extern TApplication *Application;

template <class Form> void TApplication::CreateForm(Form *&reference)
{
    auto form = std::make_unique<Form>();
    reference = form.get();
    try {
        LoadDescription(*form);
    } catch (...) {
        reference = nullptr;
        throw;
    }
    Adopt(std::move(form), [&reference] { reference = nullptr; });
}

} // namespace controls
