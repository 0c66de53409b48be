// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TextLanguage.h"

#include <QLocale>
#include <QWidget>

namespace controls {

// Walks from the widget up its parents to the nearest explicitly set locale, which
// LanguageAttribute wraps; a null widget gives an empty string.
QString TextLanguage(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // locale() alone would not do: it also returns inherited or default locales.
        if (w->testAttribute(Qt::WA_SetLocale))
            return w->locale().bcp47Name();
    }
    return QString();
}

QString LanguageAttribute(const QWidget *widget)
{
    const QString language = TextLanguage(widget);
    return language.isEmpty() ? QString() : QStringLiteral("language:%1;").arg(language);
}

} // namespace controls
