// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ErrorMessage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace controls {

QString MessageWithFullStop(std::string_view utf8Message)
{
    QString text = QString::fromUtf8(utf8Message.data(), qsizetype(utf8Message.size()));
    if (!utf8Message.empty() && static_cast<unsigned char>(utf8Message.back()) > '.')
        text += u'.';
    return text;
}

QString ShortenedForDisplay(const QString &message)
{
    // Enough for any real message; a pasted megabyte is cut so the box stays
    // on the screen and opens at once. Kept parts end on whole characters.
    constexpr qsizetype Head = 40;
    constexpr qsizetype Tail = 80;
    if (message.size() <= Head + Tail + 1)
        return message;
    qsizetype headEnd = Head;
    if (message.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    qsizetype tailStart = message.size() - Tail;
    if (message.at(tailStart).isLowSurrogate())
        ++tailStart;
    return message.left(headEnd) + u'\u2026' + message.mid(tailStart);
}

QString ExceptionClassName(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace controls
