#include "platform/TForm.h"

#include "platform/FormLoadError.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"

#include <QCloseEvent>
#include <QWindow>

namespace platform {

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{ }

void TForm::ApplyDescription(const HandlerLookup &lookup)
{
    const QVariant outer = property("outerGeometry");
    if (outer.isValid())
        designedOuterGeometry = outer.toRect();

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

void TForm::FitOuterSize()
{
    if (designedOuterGeometry.isNull() || windowState() != Qt::WindowNoState)
        return;
    // The description gives the outer size; what the frame takes (nothing
    // without a window manager) comes off the client area.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(designedOuterGeometry.width() - frame.left() - frame.right(),
        designedOuterGeometry.height() - frame.top() - frame.bottom());
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!placed && !designedOuterGeometry.isNull()) {
        placed = true;
        move(designedOuterGeometry.topLeft());
        FitOuterSize();
    }
}

bool TForm::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !painted) {
        painted = true;
        // Once the first frame is drawn, the icon can follow it.
        QMetaObject::invokeMethod(
            this,
            [] {
                if (Application)
                    Application->LoadIcon();
            },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowActivate) {
        // By the first activation a window manager has framed the window, so
        // the frame it takes is known.
        if (!fittedToFrame) {
            fittedToFrame = true;
            FitOuterSize();
        }
        // The focus goes to the first tab stop, as it does when Tab is
        // pressed in a window where nothing has the focus yet.
        if (!focusWidget())
            focusNextPrevChild(true);
    }
    return handled;
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}

} // namespace platform
