# Chinese is typed into the account box of the real window, whose limit of 18 counts characters.
source ../display
own_display -screen 0 1280x720x24 -noreset -fbdir "$SCRATCH"

# The two characters get keys of their own. Otherwise xdotool maps one for each stroke and takes it away
# again, which a busy game can miss.
xkbcomp -w 0 - "$DISPLAY" <<'END'
xkb_keymap {
    xkb_keycodes { include "evdev" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us" key <AD01> { [ U725B ] }; key <AD02> { [ U6C14 ] }; };
};
END

"$BUILD/niuniu" --data-dir "$SCRATCH/data" --size 1280x720 &
game=$!
at_exit "kill $game 2>/dev/null || true"

await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > deadline)) || ! kill -0 "$game"; then
            echo "gave up on: $*" >&2
            exit 1
        fi
        sleep 0.1
    done
}
click() { xdotool mousemove "$1" "$2" click 1; }
# The screen's file ends with its pixels, four bytes each with blue first.
pixel() {
    local screen=$SCRATCH/Xvfb_screen0
    od -An -tx1 -N3 -j $(($(stat -c %s "$screen") - ((720 - $2) * 1280 - $1) * 4)) "$screen" | tr -d " "
}
# The account button lies beside the form, so clicking it again does no harm.
form_opens() { click 1020 330 && [ "$(pixel 930 290)" = 050d26 ]; }
login_is_stored() { grep -qs '"pwd"' "$SCRATCH/data/practice/settings.json"; }

await form_opens
click 640 278
xdotool type 牛气牛气牛气牛气牛气牛气牛气牛气牛气牛气
click 560 366
xdotool type secret
click 640 468
await login_is_stored
kill "$game"
deadline=$((SECONDS + 30))
while kill -0 "$game" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
        echo "the game had not ended 30 s after it was told to" >&2
        kill -KILL "$game"
        exit 1
    fi
    sleep 0.1
done
wait "$game" || true

# The form of the next start shows what was stored.
cat >"$SCRATCH/again.drive" <<'END'
tap dan2_n.png
expect "••••••"
text "牛气"
END
shown=$(SDL_VIDEODRIVER=dummy "$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" "$SCRATCH/again.drive" | tail -1)
echo "$shown"
[ "$shown" = "ok 牛气牛气牛气牛气牛气牛气牛气牛气牛气" ]
