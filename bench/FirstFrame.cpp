// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "bench/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace bench {

namespace {

// Set by a Paint event of the watched widget, cleared by whoever waits.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QObject *parent)
        : QObject(parent)
    { }

    bool painted = false;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

void waitForPaint(PaintWatch &watch)
{
    // The Paint event arrives inside the repaint of the whole window; once
    // processEvents returns after it, that repaint has been flushed too.
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    watch.painted = false;
}

void printEpochMicroseconds(const char *what)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%s %lld\n", what,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
}

// One timed round. Under callgrind started with --collect-atstart=no only
// these rounds are counted.
void TimedRound(const PanelChange &change, int round, PaintWatch &watch)
{
    CALLGRIND_TOGGLE_COLLECT;
    change(round);
    waitForPaint(watch);
    CALLGRIND_TOGGLE_COLLECT;
}

void runClickRounds(QWidget *window, QWidget *panel, int rounds, const PanelChange &change,
    const PanelChange &prepare)
{
    auto *watch = new PaintWatch(panel);
    panel->installEventFilter(watch);
    int timedPaints = 0;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        if (prepare) {
            prepare(round);
            window->repaint();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            watch->painted = false;
        }
        const auto start = std::chrono::steady_clock::now();
        const int paintsBefore = watch->paints;
        TimedRound(change, round, *watch);
        timedPaints += watch->paints - paintsBefore;
        const std::chrono::duration<double, std::micro> took
            = std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    std::sort(micros.begin(), micros.end());
    // One panel paint per round is the change itself; more would mean it
    // is painted twice.
    std::printf("update-to-repaint-us rounds %d median %.1f min %.1f p90 %.1f panel-paints %d\n",
        rounds, micros[micros.size() / 2], micros.front(), micros[micros.size() * 9 / 10],
        timedPaints);
    std::fflush(stdout);
}

class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, const Options &options, QWidget *panel, PanelChange change,
        PanelChange prepare)
        : QObject(window)
        , window(window)
        , options(options)
        , panel(panel)
        , change(std::move(change))
        , prepare(std::move(prepare))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued: it runs once this paint, the children's and the flush
            // to the screen are done.
            QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void afterFirstFrame()
    {
        printEpochMicroseconds("first-frame-epoch-us");
        FirstFrameShown();
        if (options.clickRounds > 0 && panel && change)
            runClickRounds(window, panel, options.clickRounds, change, prepare);
        QCoreApplication::quit();
    }

    QWidget *window;
    Options options;
    QWidget *panel;
    PanelChange change;
    PanelChange prepare;
    bool seen = false;
};

} // namespace

Options TakeOptions(int &argc, char **argv)
{
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--click") == 0 && i + 1 < argc) {
            options.clickRounds = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

void WatchFirstFrame(QWidget *window, const Options &options, QWidget *panel, PanelChange change,
    PanelChange prepare)
{
    window->installEventFilter(
        new FirstFrameWatch(window, options, panel, std::move(change), std::move(prepare)));
}

void ClickInTheMiddle(QWidget *widget)
{
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// noinline and with a side effect the optimiser must keep, so that the
// symbol exists for callgrind to stop at.
[[gnu::noinline]] void FirstFrameShown()
{
    static volatile int shown = 0;
    shown = shown + 1;
}

} // namespace bench
