# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Orca the way its own launcher does, speaking through the
# speech-dispatcher of the session and with settings from a directory of the
# test's own. Unlike the launcher it neither looks for nor stops other Orcas
# of this user: those are not the test's.
import sys

from orca import debug, orca

prefs_dir = sys.argv[1]
# Orca's own log of the events it got and what it made of them.
if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(sys.argv[2], "w")
# Orca 43 hands its settings manager out from orca.py; later Orcas from a
# module of its own.
if hasattr(orca, "getSettingsManager"):
    manager = orca.getSettingsManager()
else:
    from orca import settings_manager
    manager = settings_manager.get_manager()
manager.activate(prefs_dir, {
    "speechServerFactory": "speechdispatcherfactory",
    "enableSpeech": True,
    "enableBraille": False,
    "enableSound": False,
    "enableKeyEcho": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
    "enableTutorialMessages": False,
})
sys.exit(orca.main())
