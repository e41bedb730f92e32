# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end scripts: what a picture of the X screen shows of the
# program's window. Needs $probe, the screen_probe binary. Points are given
# as the window's top left corner on the screen, $1 $2, and more.

window_colour=555555

# The pixels of the answer field drawn in the answer's yellow.
answer_ink() { "$probe" count ffff00 $(($1 + 392)) $(($2 + 40)) 89 49; }

# Whether digits typed since $ink was read show in the answer field of the
# window at $x $y.
digits_shown() { (($(answer_ink "$x" "$y") > ink + 300)); }

# Reads the colour of each point (X Y pairs) into the array colours.
read_colours() {
    local queries=() out
    while (($# > 0)); do
        queries+=(at "$1" "$2")
        shift 2
    done
    out=$("$probe" "${queries[@]}") || fail "cannot read the screen"
    mapfile -t colours <<<"$out"
}

# Whether the colours read match the pattern, a letter a point: w for the
# window's colour, o for any other. If not, $mismatch says how, with $2
# naming what was checked.
colours_match() {
    local got="" colour
    for colour in "${colours[@]}"; do
        [[ $colour == "$window_colour" ]] && got+=w || got+=o
    done
    [[ $got == "$1" ]] && return 0
    mismatch="$2: the points show $got, want $1 (${colours[*]})"
    return 1
}

# The checks below are true once the screen shows it; a window that has just
# changed may not be painted yet, so wait for them (wait_until).

# The window, $3 x $4, is rounded: its four corner pixels show what lies
# behind it, the middles of its edges are its own.
rounded() {
    local x=$1 y=$2 right=$(($1 + $3 - 1)) bottom=$(($2 + $4 - 1))
    local mid_x=$(($1 + $3 / 2)) mid_y=$(($2 + $4 / 2))
    read_colours "$x" "$y" "$right" "$y" "$x" "$bottom" "$right" "$bottom" \
        "$mid_x" "$y" "$x" "$mid_y" "$right" "$mid_y" "$mid_x" "$bottom"
    colours_match oooowwww "the window's corners, then the middles of its edges"
}

# The journal is clipped as the window is: rounded, at the size of the area
# inside its frame but from the frame's corner. Its corners and the strips
# cut off at its right and bottom show the window; its top and left edges
# stay.
journal_clipped() {
    local x=$(($1 + 688)) y=$(($2 + 16)) right=$(($1 + 688 + 87)) bottom=$(($2 + 16 + 164))
    read_colours "$x" "$y" "$right" "$y" "$x" "$bottom" "$right" "$bottom" \
        $((x + 90)) $((y + 84)) $((x + 44)) $((y + 167)) "$x" $((y + 84)) $((x + 44)) "$y"
    colours_match wwwwwwoo "the journal's corners, the strips cut off, then its left and top edges"
}
