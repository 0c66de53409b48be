// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace controls {

// Gives the form and the controls that differ from Qt's their own faces to
// assistive technology: each form is an application window (a frame with
// its caption as name) rather than the anonymous client area Qt reports for
// a plain top-level widget; a panel is a notification (PanelAccessible); a
// field's text is one run of attributes (EditAccessible); a caption, and an
// error box's message, have their text as a Text interface too
// (LabelAccessible); an error box's row of buttons is labelled by its
// message (BoxButtonsAccessible). Each text says its language.
void RegisterFormAccessibility();

} // namespace controls
