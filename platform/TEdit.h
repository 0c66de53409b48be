#pragma once

#include <QLineEdit>

#include <string>

namespace platform {

// A one-line input field. Unlike a plain QLineEdit it takes text of any
// length, and it selects all of its text whenever it receives the focus by
// any means but a mouse click, so a value can be retyped at once; focus that
// only comes back (its window active again, a menu closed) leaves the caret
// and the selection as they were.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    // The field's text as UTF-8, as typed, but for a NUL (only a paste can
    // bring one), which is read as U+2400, the symbol that shows it.
    std::string Text() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace platform
