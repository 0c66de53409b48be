// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace controls {

// The language a widget's texts are written in, as assistive technology
// names languages ("ru", "en"): the locale set on the widget itself or on
// the nearest of its parents that has one set (the form description sets
// the form's; the error box sets its own). Empty when none is set: the
// system's locale says what the user reads, not what the program wrote.
QString TextLanguage(const QWidget *widget);

// The same as one of Qt's text attributes ("language:ru;"), for a text
// interface's runs; empty when the language is not known.
QString LanguageAttribute(const QWidget *widget);

} // namespace controls
