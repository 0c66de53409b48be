// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/CharacterLocale.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QByteArray>

#include <clocale>
#include <cstring>
#include <langinfo.h>
#endif

namespace desktop {

#ifdef Q_OS_UNIX
namespace {

// Every category but LC_CTYPE, for a setting of LC_ALL to go on holding
// once it no longer stands for all of them.
const char *const otherCategories[]
    = {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_PAPER", "LC_NAME",
        "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

} // namespace
#endif

void useUtf8Characters()
{
#ifdef Q_OS_UNIX
    if (!std::setlocale(LC_ALL, "")) {
        // A locale that is not installed: the C library then keeps "C" for
        // every category, which is this with UTF-8 characters.
        qputenv("LC_ALL", "C.UTF-8");
    } else if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        const QByteArray all = qgetenv("LC_ALL");
        if (!all.isEmpty()) {
            for (const char *category : otherCategories)
                qputenv(category, all);
            qunsetenv("LC_ALL");
        }
        qputenv("LC_CTYPE", "C.UTF-8");
    }
    std::setlocale(LC_ALL, "");
#endif
}

} // namespace desktop
