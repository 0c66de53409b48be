// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/FormFont.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

namespace controls {

QFont DescribedFont(const QWidget &widget)
{
    // Without a fontHeight property the QVariant is invalid and the widget's font keeps the size
    // it has; with one, the sign is dropped.
    QFont font = widget.font();
    // Negative as designed: -11 is an 11-pixel font.
    const QVariant height = widget.property("fontHeight");
    if (height.isValid())
        font.setPixelSize(qAbs(height.toInt()));
    return font;
}

FormFontScope::FormFontScope(QWidget &form)
    : form(form)
    , previousFont(QGuiApplication::font())
{
    // The filter is taken off again in the destructor through the same reference, so the form must
    // outlive this object.
    form.installEventFilter(this);
}

FormFontScope::~FormFontScope()
{
    form.removeEventFilter(this);
    // An application font that was never changed is left alone, since setting even the same one
    // would count as the program's own.
    if (followed)
        QGuiApplication::setFont(previousFont);
}

bool FormFontScope::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends DynamicPropertyChange after the property has its new value, so DescribedFont
    // already reads the new height.
    const bool fontChanged = event->type() == QEvent::FontChange
        || (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "fontHeight");
    if (watched == &form && fontChanged) {
        const QFont described = DescribedFont(form);
        // Setting an equal font is skipped, which also leaves `followed` false when the form asks
        // for nothing different.
        if (described != QGuiApplication::font()) {
            QGuiApplication::setFont(described);
            followed = true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace controls
