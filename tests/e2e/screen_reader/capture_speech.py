# SPDX-License-Identifier: GPL-3.0-or-later
# A speech back end for Orca that speaks nothing and writes each utterance,
# one a line, to the file named by TERNAVIK_SPEECH_LOG.
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Capture"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["TERNAVIK_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)

    def _write(self, text):
        # One utterance per line, whatever line breaks it carries.
        self._log.write(" ".join(str(text).split()) + "\n")

    def getInfo(self):
        return ["Capture", "capture"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        self._write(event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write(context.utterance)

    def stop(self):
        pass

    def shutdown(self):
        self._log.close()
