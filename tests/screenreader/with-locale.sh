#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Runs a command in a locale the system need not have generated: it is
# compiled from glibc's locale sources (the locales package) into a
# directory of its own, which LOCPATH points to while the command runs.
#
#   with-locale.sh LOCALE COMMAND [ARGUMENT...]    (LOCALE as en_US.UTF-8)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 LOCALE COMMAND [ARGUMENT...]" >&2
    exit 2
fi
locale=$1
shift
if [ ! -d /usr/share/i18n/locales ] || ! command -v localedef >/dev/null; then
    echo "with-locale.sh: glibc's locale sources are missing (package locales)" >&2
    exit 1
fi

compiled=$(mktemp -d)
trap 'rm -rf "$compiled"' EXIT
localedef --no-archive -i "${locale%%.*}" -f "${locale#*.}" "$compiled/$locale"
export LOCPATH=$compiled LANG=$locale
unset LC_ALL LANGUAGE
status=0
"$@" || status=$?
exit "$status"
