// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TForm.h"

#include "controls/FormLoadError.h"
#include "controls/TButton.h"

#include <QCloseEvent>

namespace controls {

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{ }

void TForm::ApplyDescription(const HandlerLookup &lookup)
{
    const QVariant outer = property("outerGeometry");
    if (outer.isValid())
        frameFit.place(*this, outer.toRect());

    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.prepend(this);
    for (QWidget *widget : widgets) {
        if (widget->property("fontHeight").isValid())
            widget->setFont(DescribedFont(*widget));

        const QVariant handlerName = widget->property("OnClick");
        if (handlerName.isValid()) {
            const QString name = handlerName.toString();
            auto *button = qobject_cast<TButton *>(widget);
            if (!button)
                throw EFormLoadError(QStringLiteral("%1 has no OnClick event")
                                         .arg(widget->objectName())
                                         .toStdString());
            button->OnClick = lookup(name);
            if (!button->OnClick)
                throw EFormLoadError(
                    QStringLiteral("Event handler '%1' not found").arg(name).toStdString());
        }
    }
}

bool TForm::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !painted) {
        painted = true;
        // Told once the frame is out, not while it is being drawn.
        QMetaObject::invokeMethod(this, &TForm::FirstFrameDrawn, Qt::QueuedConnection);
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        frameFit.follow(*this);
        break;
    case QEvent::WindowTitleChange:
        // A minimized window goes by its icon text (Qt's accessible name for
        // it, and X11's icon name), which would otherwise be empty: a screen
        // reader would meet a nameless window, as it does for a moment while
        // mutter maps the window iconic. The window has one caption, as it
        // had where the program came from.
        setWindowIconText(windowTitle());
        break;
    case QEvent::WindowActivate:
        frameFit.follow(*this);
        // The focus goes to the first tab stop, as it does when Tab is
        // pressed in a window where nothing has the focus yet.
        if (!focusWidget())
            focusNextPrevChild(true);
        break;
    default:
        break;
    }
    return handled;
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

} // namespace controls
