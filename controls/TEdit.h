// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

#include <string>

namespace controls {

// A one-line input field. Unlike a plain QLineEdit it takes text far longer
// than Qt's 32767 characters, up to LongestText, and it selects all of its
// text whenever it receives the focus by any means but a mouse click, so a
// value can be retyped at once; focus that only comes back (its window
// active again, a menu closed) leaves the caret and the selection as they
// were. Its caret blinks as CaretBlink.h says. A control character pasted
// into it is shown as the symbol that pictures it (ShownControlCharacters.h)
// and leaves it again, by EnteredText(), Copy or Cut, as it came.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    // A line edit lays out its whole text, keeps that layout (tens of bytes
    // a character) and measures the whole text again on every paint, so a
    // field that held a paste of many megabytes would take seconds to answer
    // and hundreds of megabytes to hold it. The limit is far beyond anything
    // typed or any number pasted, and beyond the megabyte the program is
    // tested with; a longer paste is cut there.
    static constexpr int LongestText = 1200000;

    explicit TEdit(QWidget *parent = nullptr);

    // The field's text as it was entered, in UTF-8: where text() holds the
    // symbols that show pasted control characters, this gives the line
    // breaks and tabs themselves, but for a NUL (only a paste can bring
    // one), which is read as U+2400, the symbol that shows it.
    std::string EnteredText() const;

public slots:
    // Pastes what fits of the clipboard's text. Qt cuts a paste at the
    // length limit by copying the part that fits once for every character it
    // inserts: minutes when the limit is this high. So every paste
    // the field offers (the keys, the context menu, which finds this slot by
    // its name, the middle button's) is cut here first. A paste from a
    // clipboard owner that does not answer within a second does not happen
    // (desktop/ClipboardOwner.h).
    void paste();
    // Copy and Cut give what was pasted, control characters and all, not
    // the symbols that show them; the context menu finds these by name too.
    void copy() const;
    void cut();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void insertWhatFits(const QString &text);
};

} // namespace controls
