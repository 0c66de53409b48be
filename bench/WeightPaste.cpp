// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The real program, started as ui/main.cpp starts it, with a long text
// pasted into the weight field from another program's clipboard (see
// clipboard_owner), then left alone, then OK pressed. It prints:
//   paste-ms <ms from Ctrl+V until the field holds the text> chars <length>
//   idle-cpu-percent <CPU used while the window sat idle for 10 s>
//   ok-to-box-ms <ms from the press of OK until the error box is shown>
//   peak-rss-kib <VmHWM> rss-kib <VmRSS at the end>
// The program itself has no such mode: this executable exists for bench/run.sh.

#include "bench/FirstFrame.h"
#include "controls/CaretBlink.h"
#include "controls/Program.h"
#include "controls/TApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>

using controls::Application;

namespace {

// The window has no use for the time in between: run the event loop.
void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QByteArray statusLine(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').first();
    }
    return {};
}

void measure()
{
    while (!Form1->windowHandle() || !Form1->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Form1->Edit2->setText(QStringLiteral("170"));
    Form1->Edit1->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(Form1->Edit1, &paste);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(Form1->Edit1, &released);
    Form1->Edit1->repaint();
    std::printf("paste-ms %lld chars %lld\n", clock.elapsed(),
        static_cast<long long>(Form1->Edit1->text().size()));
    std::fflush(stdout);

    // Past the caret's blinking, then ten seconds of nothing.
    runEventsFor(controls::CaretBlinkMilliseconds + 1000);
    const double before = cpuSeconds();
    runEventsFor(10000);
    std::printf("idle-cpu-percent %.1f\n", (cpuSeconds() - before) * 10.0);
    std::fflush(stdout);

    // The box is modal: its own event loop runs the check that sees it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        std::printf("ok-to-box-ms %lld\n", clock.elapsed());
        std::fflush(stdout);
        watch.stop();
        box->close();
    });
    watch.start(1);
    clock.restart();
    bench::ClickInTheMiddle(Form1->Button1);
    std::printf("peak-rss-kib %s rss-kib %s\n", statusLine("VmHWM:").constData(),
        statusLine("VmRSS:").constData());
    std::fflush(stdout);
    Application->Terminate();
}

} // namespace

int main(int argc, char *argv[])
{
    return controls::RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        QTimer::singleShot(0, measure);
        Application->Run();
    });
}
