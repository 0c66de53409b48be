// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// A library the unloadable window-system plug-in needs, built where the
// dynamic loader never looks.
int MissingDependency()
{
    return 1;
}
