#include "platform/TForm.h"

#include "platform/FormLoadError.h"
#include "platform/FrameFit.h"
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
    if (outer.isValid()) {
        designedOuterGeometry = outer.toRect();
        // Placed before the window exists, the position is the frame's: Qt
        // asks the window manager for north-west gravity, and the frame is
        // built with its corner there. Until the frame is known the client
        // has the whole outer size.
        move(designedOuterGeometry.topLeft());
        fittedClientSize = designedOuterGeometry.size();
        resize(fittedClientSize);
    }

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

void TForm::FitToFrame()
{
    if (designedOuterGeometry.isNull() || !isVisible() || windowState() != Qt::WindowNoState
        || size() != fittedClientSize)
        return;
    // A window manager frames the window after it is shown, and some
    // (KWin) only after activating it; the frame can change later too, with
    // the decoration. What the frame takes comes off the client area.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame == fittedFrame)
        return;
    const std::optional<QSize> client = ClientSizeInFrame(designedOuterGeometry.size(), frame);
    if (!client)
        return;
    fittedFrame = frame;
    fittedClientSize = *client;
    resize(*client);
}

bool TForm::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !painted) {
        painted = true;
        // Once the first frame is drawn, what it need not wait for can
        // follow it.
        QMetaObject::invokeMethod(
            this,
            [] {
                if (Application)
                    Application->FirstFrameDrawn();
            },
            Qt::QueuedConnection);
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        FitToFrame();
        break;
    case QEvent::WindowActivate:
        FitToFrame();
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
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}

} // namespace platform
