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
#   run-orca.py --version    prints the version of that Orca
#
# Debian 12's Orca 43 and Debian 13's Orca 48 are started differently:
# Orca 48's settings manager is a module of its own, and its modules are to
# be imported in /usr/bin/orca's order (the import of script_manager before
# settings_manager stops on KeyBindings otherwise).
import importlib.util
import sys

if sys.argv[1:] == ["--version"]:
    from orca import orca_platform

    print(orca_platform.version)
    sys.exit(0)

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

if importlib.util.find_spec("orca.debugging_tools_manager"):
    # Orca 48: /usr/bin/orca's imports, in its order.
    from orca import debugging_tools_manager  # noqa: F401
    from orca import messages  # noqa: F401
    from orca import settings  # noqa: F401
    from orca import script_manager  # noqa: F401
    from orca import settings_manager

    manager = settings_manager.get_manager()
    manager.activate(None, {})
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca
else:
    # Orca 43.
    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
