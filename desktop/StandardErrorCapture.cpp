// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/StandardErrorCapture.h"

#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace desktop {

// Diverts the standard error descriptor into an in-memory file and later puts the old one back,
// returning what was collected. `captured` is -1 except while holding, which makes a repeated
// begin() or end() harmless.
void StandardErrorCapture::begin()
{
#ifdef Q_OS_LINUX
    if (captured >= 0)
        return;
    // Text buffered before now still belongs to the real standard error.
    std::fflush(stderr);
    const int capture = memfd_create("held-stderr", MFD_CLOEXEC);
    if (capture < 0)
        return;
    savedStandardError = dup(STDERR_FILENO);
    if (savedStandardError < 0 || dup2(capture, STDERR_FILENO) < 0) {
        if (savedStandardError >= 0)
            close(savedStandardError);
        close(capture);
        return;
    }
    // Set only once the diversion stands, so end() does nothing after a failed begin().
    captured = capture;
#endif
}

QByteArray StandardErrorCapture::end()
{
    QByteArray written;
#ifdef Q_OS_LINUX
    if (captured < 0)
        return written;
    std::fflush(stderr);
    dup2(savedStandardError, STDERR_FILENO);
    close(savedStandardError);
    const off_t size = lseek(captured, 0, SEEK_END);
    if (size > 0) {
        written.resize(qsizetype(size));
        // A short read returns nothing rather than a partly filled array.
        if (pread(captured, written.data(), size_t(size), 0) != size)
            written.clear();
    }
    close(captured);
    captured = -1;
#endif
    return written;
}

} // namespace desktop
