// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace controls {

// A caption on the form. It sizes itself to its text, as captions do at
// run time whatever size they were given at design time, and never takes
// the focus.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

} // namespace controls
