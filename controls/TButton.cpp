// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TButton.h"

#include "controls/FocusNavigation.h"

#include <QKeyEvent>

namespace controls {

// Mouse, Space and Enter all end in the clicked signal, whose one connection runs OnClick through
// DispatchEvent.
TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { DispatchEvent(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // KeypadModifier is left out of the mask, so the numeric pad's Enter clicks too.
    const auto held
        = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (isEnter) {
        // Holding Enter clicks once; repeats and Shift+Enter are still consumed, never reaching
        // the base class.
        if (held == Qt::NoModifier && !event->isAutoRepeat())
            click();
        return;
    }
    if (HandleArrowNavigation(this, event))
        return;
    QPushButton::keyPressEvent(event);
}

} // namespace controls
