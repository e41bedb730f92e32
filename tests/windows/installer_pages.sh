#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a parent clicks through it under Wine, on a desktop and in
# a prefix of the test's own: every page in Hungarian, in order (welcome; the
# licence to read, with no acceptance asked; for whom; folder; options with
# the desktop shortcut; progress; finish offering to start Ternavik), an
# install for the current user only, and the program started from the finish
# page. The pages' words are read from their controls.
# Usage: installer_pages.sh SETUP.exe ZIP DIALOG_CONTROLS.exe WORK_DIR
set -euo pipefail

setup=$1
controls=$3
work=$4
[[ -f $setup ]] || { echo "FAIL: no installer at $setup (build the windows-packages target)" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
fail() {
    echo "FAIL: $*" >&2
    echo "--- the installer's window shows:" >&2
    page >&2 || true
    for f in "$work"/*.log; do echo "--- $f:" >&2; tail -n 30 "$f" >&2; done
    exit 1
}
trap stop_wine_desktop EXIT
source "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop
make_test_prefix

# The words on the installer's window, one control a line.
page() { wine "$controls" list Ternavik 2>>"$work/controls.log"; }
shows() { page | grep -qF -- "$1"; }
press() { wine "$controls" click Ternavik "$1" 2>>"$work/controls.log" || fail "no button \"$1\" to press"; }
# Waits for the page that shows $1 and checks that it shows each of the rest.
expect_page() {
    wait_until 30 shows "$1" || fail "no page showing \"$1\""
    local text
    for text in "${@:2}"; do
        shows "$text" || fail "the page of \"$1\" does not show \"$text\""
    done
    echo "page: $1"
}

# It asks for no more than the user has: a standard user is never asked
# for an administrator, and can install only for themselves.
grep -aqF 'requestedExecutionLevel level="highestAvailable"' "$setup" ||
    fail "the installer's manifest does not run it as whoever starts it"

wine "$setup" >"$work/setup.log" 2>&1 &
expect_page "Üdvözli a(z) Ternavik Telepítő Varázsló" "Tovább >"
press "Tovább >"
expect_page "A Ternavik szabad szoftver" "A program használatához nem kell elfogadni semmit" "GNU GENERAL PUBLIC LICENSE"
shows "Elfogadom" && fail "the licence page asks for acceptance"
# The branding line names the program and its version, not the installer's maker.
page | grep -qE '^Ternavik [0-9]+\.[0-9]+\.[0-9]+' || fail "no branding with Ternavik's version"
shows "Nullsoft" && fail "the branding names the installer's maker"
press "Tovább >"
expect_page "Kinek legyen telepítve?" "[x] Mindenkinek ezen a számítógépen" "[ ] Csak nekem"
press "Csak nekem"
wait_until 10 shows "[x] Csak nekem" || fail "\"Csak nekem\" cannot be chosen"
press "Tovább >"
expect_page "Telepítési hely kiválasztása" 'AppData\Local\Programs\Ternavik'
press "Tovább >"
# The options are a tree of check boxes, which gives no words to read; the
# shortcut it leaves on the desktop shows the one option's default.
expect_page "Összetevők kiválasztása" "Telepítés"
press "Telepítés"
expect_page "A(z) Ternavik telepítése megtörtént." "[x] Ternavik indítása" "Befejezés"
press "Befejezés"

program_window() { xdotool search --onlyvisible --classname ternavik.exe >/dev/null 2>&1; }
wait_until 60 program_window || fail "Ternavik did not start from the finish page"
echo "Ternavik started from the finish page"

user_dir=$WINEPREFIX/drive_c/users/$(id -un)
[[ -f $user_dir/AppData/Local/Programs/Ternavik/ternavik.exe ]] || fail "not installed in the user's programs folder"
[[ -f $user_dir/Desktop/Ternavik.lnk ]] || fail "no desktop shortcut"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik' /reg:64 >/dev/null 2>&1 ||
    fail "no uninstall key of the user's"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik' /reg:64 >/dev/null 2>&1; then
    fail "an install for one user wrote the uninstall key for everyone"
fi
echo "installed for the current user only"

stop_wine_desktop
rm -rf "$WINEPREFIX"
echo "ok: installer pages"
