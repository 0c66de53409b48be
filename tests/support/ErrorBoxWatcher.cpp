// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

// Polls with a zero-interval timer, which fires whenever an event loop runs, including the loop a
// modal box runs inside the call that opened it. That is how the box is read and closed before
// that call returns.
ErrorBoxWatcher::ErrorBoxWatcher(Boxes boxes, std::function<void(QMessageBox &box)> alsoRead)
{
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [this, boxes, alsoRead = std::move(alsoRead)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (boxes == NextBox)
            poll.stop();
        ++count;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttonCount = int(box->buttons().size());
        seen.format = box->textFormat();
        seen.owner = box->parentWidget();
        seen.font = box->font();
        const QRect screen = box->screen()->availableGeometry();
        seen.fitsOnScreen = screen.contains(box->frameGeometry());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.okVisible = ok && ok->isVisible()
            && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        if (alsoRead)
            alsoRead(*box);
        // Sent last, because the box may be gone once its loop ends; everything wanted from it has
        // been copied by now.
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start();
}
