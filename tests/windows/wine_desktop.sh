# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows end-to-end tests: a Windows desktop of the test's
# own under Wine. Needs $work (a folder of the test's own) and fail(); the
# test's cleanup calls stop_wine_desktop.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

desktop_pids=()
# What start_xvfb and the window manager start, stopped by stop_wine_desktop.
own() { desktop_pids+=("$1"); }

# An Xvfb with openbox on it and a fresh Wine prefix, reaching nothing of the
# caller's. A desktop always has a window manager, and Wine needs one: without
# it Wine waits 2 s on every window it hides for a manager to acknowledge it.
start_wine_desktop() {
    export WINEPREFIX=$work/prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
    # Nothing of the build may help a program find its DLLs or plugins.
    unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM SDL_AUDIODRIVER TERNAVIK_WINEPREFIX
    start_xvfb || fail "Xvfb did not start"
    # openbox's defaults, not the settings of whoever runs the test.
    XDG_CONFIG_HOME=$work/openbox-config openbox --sm-disable >"$work/openbox.log" 2>&1 &
    own $!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 30 wm_running || fail "openbox did not come up"
}

# The prefix, once the desktop (and any sound server) is there.
make_test_prefix() {
    make_wine_prefix 2>"$work/wineboot.log" || fail "no Wine prefix: $(cat "$work/wineboot.log")"
}

stop_wine_desktop() {
    wineserver -k 2>/dev/null || true
    local pid
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    desktop_pids=()
}
