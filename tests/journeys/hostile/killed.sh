# Killing the process at any moment leaves the settings and the ledger readable: the next start signs the same
# guest in, and finds the coins from before or after the write that was under way.
data=$SCRATCH/data
"$BUILD/niuniu-drive" --data-dir "$data" ../steps/guest.drive >/dev/null
printf 'expect bai64_n.png\ncheck $uid == 100001\nset now coins\ncheck $now > 199999\n' >"$SCRATCH/check.drive"

# Each round writes the ledger and, by closing the settings with the music slider moved, the settings file.
busy_writing() {
    echo 'expect bai64_n.png'
    for ((round = 1; ; round++)); do
        printf 'server coins $uid %s\ntap sz_n.png\nwait 0.3\nwheel bxx4_n.png -9\ndrag yn_n.png %s,360\ntap tc_n.png\n' \
            $((200000 + round)) $((500 + round % 200)) || return 0
    done
}

for delay in 0 0.02 0.05 0.11 0.17; do
    : >"$SCRATCH/said"
    "$BUILD/niuniu-drive" --data-dir "$data" < <(busy_writing) >"$SCRATCH/said" &
    game=$!
    deadline=$((SECONDS + 60))
    until [ "$(wc -l <"$SCRATCH/said")" -gt 10 ]; do
        kill -0 "$game"
        if ((SECONDS >= deadline)); then
            echo "the game had not answered 11 commands within 60 s"
            kill -KILL "$game"
            exit 1
        fi
        sleep 0.02
    done
    sleep "$delay"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    if grep '^error' "$SCRATCH/said"; then exit 1; fi
    "$BUILD/niuniu-drive" --data-dir "$data" "$SCRATCH/check.drive"
    [ ! -e "$data/practice/settings.json.damaged" ]
done
grep -q backmusicvolume "$data/practice/settings.json"
