// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// What the two start-up benchmarks share, so that the floor and the real
// program are watched, timed and stopped by the very same code:
//   - the moment the window's first frame has been painted and flushed is
//     printed to stdout as "first-frame-epoch-us <microseconds since 1970>"
//     (bench/run.sh subtracts the moment it launched the process);
//   - then the program quits, or, in click mode, first times a number of
//     "change the panel, wait for its repaint" rounds and prints them.

#include <functional>

class QWidget;

namespace bench {

struct Options
{
    int clickRounds = 0; // 0: quit at the first frame
};

// Takes "--click N" out of argv (the rest goes to Qt unchanged).
Options TakeOptions(int &argc, char **argv);

// One round of the click path: makes the panel change its text (round
// numbers alternate, so the text differs from the round before).
using PanelChange = std::function<void(int round)>;

// Installs the watcher on `window`. `panel`, `change` and `prepare` are used
// in click mode only: `prepare`, when given, runs before each round (e.g. to
// refill a field) and its repaints are finished outside the timing.
void WatchFirstFrame(QWidget *window, const Options &options, QWidget *panel = nullptr,
    PanelChange change = {}, PanelChange prepare = {});

// A press and release of the left button in the middle of `widget`, through
// the same event path a mouse click takes once the window system has
// delivered it.
void ClickInTheMiddle(QWidget *widget);

// Called once the first frame is out; a function of its own so that
// callgrind can cut its profile there (--dump-before=*FirstFrameShown*).
void FirstFrameShown();

} // namespace bench
