#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Starts the Orca that Debian installs, as /usr/bin/orca starts it with
# --debug-file LOG, with two differences that let the tests run beside a
# user's own Orca: /usr/bin/orca refuses to start while another Orca of the
# same user runs (and its --replace kills that one), and it renames itself
# "orca", by which name every other Orca would find this one. The debug log
# is written line by line, so each utterance can be read as it is said.
#
#   run-orca.py LOG
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
