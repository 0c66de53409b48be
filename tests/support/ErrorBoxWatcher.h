#pragma once

#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QTimer>

// Waits for the next modal message box, reads it, and closes it with Return,
// as a user would. Make one, then trigger the box; when the triggering call
// returns, `seen` says what the box showed.
class ErrorBoxWatcher
{
public:
    struct Seen
    {
        bool shown = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttonCount = 0;
        Qt::TextFormat format = Qt::AutoText;
        QWidget *owner = nullptr;
        bool fitsOnScreen = false;
        bool okVisible = false;
        QFont font;
    };

    ErrorBoxWatcher();
    ErrorBoxWatcher(const ErrorBoxWatcher &) = delete;
    ErrorBoxWatcher &operator=(const ErrorBoxWatcher &) = delete;

    Seen seen;

private:
    QTimer poll;
};
