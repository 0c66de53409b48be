#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Validates the AppStream metadata strictly, with the AppStream tools of
# Debian 12 (0.16) and 13 (1.0) alike:
#
#   packaging/validate-metainfo.sh validate FILE
#   packaging/validate-metainfo.sh validate-tree ROOT
#
# Two findings are let through, as pedantic hints:
# - url-homepage-missing: the project has no public homepage, and an
#   address that leads nowhere would be worse than none;
# - with AppStream 0.16 only, unknown-tag: the metadata names its developer
#   with the <developer> element that 1.0 requires in place of the
#   <developer_name> it deprecates, and 0.16 does not know it yet. An
#   unknown tag of any other kind is still found by 1.0's validator.
set -euo pipefail

overrides=(--override=url-homepage-missing=pedantic)
if [[ $(appstreamcli --version) =~ version:\ 0\. ]]; then
    overrides+=(--override=unknown-tag=pedantic)
fi
exec appstreamcli "$1" --no-net --strict "${overrides[@]}" "$2"
