// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace controls {

// Raised while a form is built from its description, when the description
// asks for something the form cannot give (an unknown event handler, say).
class EFormLoadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace controls
