# Sourced by end-to-end scripts: what a picture of the X screen shows of the
# program's window. Needs $probe, the screen_probe binary.

window_colour=555555

# The pixels of the answer field drawn in the answer's yellow; $1 $2 is the
# window's top left corner on the screen.
answer_ink() { "$probe" count ffff00 $(($1 + 392)) $(($2 + 40)) 89 49; }

# Fails unless the window at $1 $2, $3 x $4 is rounded: its four corner
# pixels show what lies behind it, and the middles of its edges are its own.
check_rounded() {
    local x=$1 y=$2 right=$(($1 + $3 - 1)) bottom=$(($2 + $4 - 1)) colours
    local mid_x=$(($1 + $3 / 2)) mid_y=$(($2 + $4 / 2))
    colours=$("$probe" at "$x" "$y" at "$right" "$y" at "$x" "$bottom" at "$right" "$bottom" \
        at "$mid_x" "$y" at "$x" "$mid_y" at "$right" "$mid_y" at "$mid_x" "$bottom" | tr '\n' ' ') ||
        fail "cannot read the screen"
    read -r -a colours <<<"$colours"
    local i
    for i in 0 1 2 3; do
        [[ ${colours[i]} != "$window_colour" ]] || fail "square corners: corner $i is the window's colour (${colours[*]})"
    done
    for i in 4 5 6 7; do
        [[ ${colours[i]} == "$window_colour" ]] || fail "edge $((i - 4)) is not the window's colour (${colours[*]})"
    done
}
