// The real program, started exactly as ui/main.cpp starts it, with a watcher
// on Form1 that stops it once its first frame is painted (or, with
// "--click N", first presses OK N times and times each verdict's repaint).
// The program itself has no such mode: this executable exists for bench/run.sh.

#include "bench/FirstFrame.h"
#include "platform/Program.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>

using platform::Application;

namespace {

bench::Options options;

// Two weights whose verdicts differ, so every press changes the panel.
void fillFields(int round)
{
    Form1->Edit1->setText(round % 2 ? QStringLiteral("65") : QStringLiteral("80"));
    Form1->Edit2->setText(QStringLiteral("170"));
}

// A press and release in the middle of OK, through the same event path a
// mouse click takes once the window system has delivered it.
void pressOk(int)
{
    QWidget *button = Form1->Button1;
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    options = bench::TakeOptions(argc, argv);
    return platform::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        bench::WatchFirstFrame(Form1, options, Form1->Panel1, pressOk, fillFields);
        Application->Run();
    });
}
