// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls/EventDispatch.h"
#include "controls/FormFont.h"
#include "desktop/FrameFit.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <span>

namespace controls {

// The base of every window built from a form description (a Qt Designer
// .ui file). What a .ui cannot say directly the description says through
// dynamic properties, which LoadDescription applies after setupUi:
//   outerGeometry (QRect, on the form)  where the window's frame opens and
//                                        its outer size, frame included
//   fontHeight (int, on any widget)      font height in pixels, negative as
//                                        designed: -11 is an 11-pixel font
//   OnClick (string, on a TButton)       the name of the form's handler
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

signals:
    // Once, when the form's first frame is on the screen: what that frame
    // need not wait for can follow it.
    void FirstFrameDrawn();
    // The form has been closed (its close was not refused).
    void Closed();

protected:
    // A handler the description may name, looked up by name when the form is
    // loaded, much as a slot is found by its name.
    template <class Form> struct PublishedMethod
    {
        const char *name;
        void (Form::*method)(QObject *Sender);
    };

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    template <class Form> friend void LoadDescription(Form &form);

    using HandlerLookup = std::function<TNotifyEvent(const QString &name)>;
    void ApplyDescription(const HandlerLookup &lookup);

    desktop::FrameFit frameFit;
    bool painted = false;
};

// Builds `form` from its description: the generated setupUi, then the
// properties above, with the form's font as the application's meanwhile
// (FormFontScope). Throws EFormLoadError when the description names a
// handler the form does not publish.
template <class Form> void LoadDescription(Form &form)
{
    const FormFontScope formFont(form);
    form.setupUi(&form);
    form.ApplyDescription([&form](const QString &name) -> TNotifyEvent {
        for (const auto &published : Form::PublishedMethods) {
            if (name == QLatin1String(published.name)) {
                return
                    [&form, method = published.method](QObject *sender) { (form.*method)(sender); };
            }
        }
        return {};
    });
}

} // namespace controls
