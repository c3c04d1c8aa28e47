# The real program in a real window: clicks lead to the lobby, and the quit dialog ends it cleanly.
source ../display
# Without -noreset the server resets whenever its last client leaves, as after a click sent before the game has
# connected, or once the game has closed its window, and refuses whoever connects meanwhile.
own_display -screen 0 1280x720x24 -noreset

# There is no sound device to be found.
SDL_AUDIODRIVER=alsa AUDIODEV=none-such "$BUILD/niuniu" --data-dir "$SCRATCH/data" --size 1280x720 2>"$SCRATCH/said" &
game=$!
at_exit "kill $game 2>/dev/null || true; cat '$SCRATCH/said' >&2"

click() { xdotool mousemove "$1" "$2" click 1; }
stored() { grep -qs "$1" "$SCRATCH/data/practice/settings.json"; }
ended() { ! kill -0 "$game" 2>/dev/null; }

# The screen cannot be read from here, so a step is repeated until its outcome shows. Its points are chosen
# to be harmless on the screens before and after it.
repeat() {
    local step=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        if ended || ((SECONDS > deadline)); then
            "$@" && return
            echo "$step never led to: $*" >&2
            exit 1
        fi
        "$step"
        sleep 0.2
    done
}

sign_in() { click 1020 212; }
open_first_cell() {
    click 1060 60 # Closes the daily panel, if it is up.
    click 150 250
}
quit() {
    xdotool key --delay 600 Escape Escape
    click 830 450
}

repeat sign_in stored '"sid"'
repeat open_first_cell stored showNewFlag
repeat quit ended
wait "$game"

# The game said once that it runs without sound, and ALSA's own complaints were kept back.
[ "$(grep -c "^niuniu: the game runs without sound: " "$SCRATCH/said")" = 1 ]
if grep "^ALSA lib" "$SCRATCH/said"; then exit 1; fi

# The account that it made is there for the next start.
cat >"$SCRATCH/again.drive" <<'END'
expect bai63_n.png
gone ddz_ylc_new.png 0
check $uid == 100001
END
SDL_VIDEODRIVER=dummy "$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" "$SCRATCH/again.drive"
