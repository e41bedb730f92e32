# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Orca the way its own launcher does, with speech going to
# capture_speech and settings from a directory of the test's own. Unlike the
# launcher it neither looks for nor stops other Orcas of this user: those are
# not the test's.
import sys

from orca import debug, orca

prefs_dir = sys.argv[1]
# Orca's own log of the events it got and what it made of them.
if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(sys.argv[2], "w")
manager = orca.getSettingsManager()
manager.activate(prefs_dir, {
    "speechServerFactory": "capture_speech",
    "speechFactoryModules": ["capture_speech"],
    "enableSpeech": True,
    "enableBraille": False,
    "enableSound": False,
    "enableKeyEcho": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
})
sys.exit(orca.main())
