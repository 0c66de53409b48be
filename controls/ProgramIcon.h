// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace controls {

// The program's icon resource MAINICON, with the larger renderings of the
// same picture that the program has, so HiDPI screens and task switchers get
// a sharp one.
QIcon ProgramIcon();

} // namespace controls
