// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TLabel.h"

#include <QEvent>

namespace controls {

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

bool TLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // Polish comes once before the first show, after the description has set
    // text and font; later font changes resize again. Measuring earlier would
    // load a face the description is still about to replace.
    if (event->type() == QEvent::Polish
        || (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished)))
        adjustSize();
    return handled;
}

} // namespace controls
