# A bad option or config file gets one line that names the fault, and status 2; no display gets one line too.
fails_with() {
    local status=$1 words=$2 actual=0
    shift 2
    "$@" >"$SCRATCH/said" 2>&1 || actual=$?
    cat "$SCRATCH/said"
    [ "$actual" -eq "$status" ]
    [ "$(wc -l <"$SCRATCH/said")" -eq 1 ]
    grep -q -e "$words" "$SCRATCH/said"
}

game=("$BUILD/niuniu" --data-dir "$SCRATCH/data")
echo '{"payloadKeyTable": "abcd"}' >"$SCRATCH/short.json"
fails_with 2 --size "${game[@]}" --size 12x
fails_with 2 --colour "${game[@]}" --colour
fails_with 2 absent.json "${game[@]}" --config "$SCRATCH/absent.json"
fails_with 2 payloadKeyTable "${game[@]}" --config "$SCRATCH/short.json"
fails_with 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "${game[@]}"
