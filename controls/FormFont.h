// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QObject>

class QWidget;

namespace controls {

// The font a form description gives `widget`: its font, at the pixel height
// its fontHeight property names when it has one.
QFont DescribedFont(const QWidget &widget);

// For as long as it lives, the application's font is the font the
// description gives `form`; the font the application had before is back when
// it ends, so the error box and every other window keep the system's font.
//
// A line edit lays out its empty text once while it is constructed, before it
// has its widget's font, and so with the application's font. Under the
// system's font that is a face the window never draws with: Qt matches it,
// loads a font engine for it and asks fontconfig for its fallbacks, work that
// delays the first frame and serves nothing on it. With the form's font as
// the application's, that first layout uses the engine the fields draw with.
//
// Only QGuiApplication's font changes, so no widget is told of it:
// QApplication::setFont would send a font change to every widget and drop the
// platform theme's fonts for classes such as QMessageBox. The form's widgets
// take their fonts from the form, which are the same either way. The cost:
// Qt counts an application font set this way as the program's own, so when a
// platform theme reports a new desktop font while the program runs, later
// windows such as the error box keep the one the program started with.
class FormFontScope : public QObject
{
public:
    explicit FormFontScope(QWidget &form);
    ~FormFontScope() override;
    FormFontScope(const FormFontScope &) = delete;
    FormFontScope &operator=(const FormFontScope &) = delete;

protected:
    // The description sets the form's font and height before it makes any
    // control; the application's font follows each of those changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &form;
    const QFont previousFont;
    bool followed = false;
};

} // namespace controls
