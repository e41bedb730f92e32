# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Windows programs under Wine.
# make_wine_prefix: makes $WINEPREFIX afresh, the way the tests want it, and
# says why when it cannot. Stock Wine has neither of the design's faces, Arial
# and MS Sans Serif, and would draw them in a serif face: both are mapped to
# Liberation Sans, metric-compatible with Arial, so that the window under
# test is laid out in the widths it has on Windows.
make_wine_prefix() {
    _log=$(mktemp "${TMPDIR:-/tmp}/wineboot-XXXXXX.log")
    if ! wineboot -i >"$_log" 2>&1 || ! wineserver -w >>"$_log" 2>&1; then
        echo "cannot make the Wine prefix $WINEPREFIX; wineboot said:" >&2
        tail -n 20 "$_log" >&2
        rm -f "$_log"
        return 1
    fi
    for _face in Arial "MS Sans Serif"; do
        if ! wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$_face" /t REG_SZ \
            /d "Liberation Sans" /f >>"$_log" 2>&1; then
            echo "cannot map $_face in the Wine prefix $WINEPREFIX:" >&2
            tail -n 20 "$_log" >&2
            rm -f "$_log"
            return 1
        fi
    done
    wineserver -w
    rm -f "$_log"
}
