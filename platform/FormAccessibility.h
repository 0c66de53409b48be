#pragma once

namespace platform {

// Makes assistive technology see each form as an application window (a frame
// with its caption as name) rather than as an anonymous client area, which is
// what Qt reports for a plain top-level widget.
void RegisterFormAccessibility();

} // namespace platform
