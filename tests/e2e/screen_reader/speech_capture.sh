# SPDX-License-Identifier: GPL-3.0-or-later
# A speech-dispatcher of the run's own whose one output module speaks
# nothing and appends each utterance, one a line, to $speech. Any screen
# reader that talks to speech-dispatcher is heard through it, whatever its
# version. Sourced after stack.sh, which gives $work, $HOME and the runtime
# folder, and stops the server with the rest.

speech=$work/speech.log
: >"$speech"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
# The null sound driver: sound icons and the like go nowhere.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "hu"
CONF
# The module is handed each utterance whole: a delimiter that never occurs
# (it would cut at ". " otherwise), nothing stripped, and UTF-8 for every
# language a screen reader may ask for, so ő and á arrive as they are. Orca
# takes the language from the locale: under C.UTF-8 that is "en" for Orca 43
# and "C" for Orca 48, which speech-dispatcher makes "c".
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$speech'"
GenericDelimiters "~"
GenericStripPunctChars ""
AddVoice "hu" "MALE1" "hu"
AddVoice "en" "MALE1" "en"
AddVoice "c" "MALE1" "c"
GenericLanguage "hu" "hu" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
GenericLanguage "c" "c" "utf-8"
CONF
# In the foreground and with no idle time-out, so the stack stops it.
speech-dispatcher --run-single --timeout 0 >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_until 30 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { echo "FAIL: speech-dispatcher did not start" >&2; cat "$work/speechd.log" >&2; exit 1; }
