# Goes to the screens that the gallery photographs and plays a hostile server at each; nothing may crash or hang.
# This is a short round. For a long one, on the sanitize build:
#
#     EVERY=1 MESSAGES=4000 SEEDS="1 2 3" JOBS=8 tests/journeys/run build-sanitize tests/journeys/hostile/havoc.sh
#
# AREAS names the gallery's steps to take (all of them), and EVERY says which of their screens (every sixth).
: "${EVERY:=6}" "${MESSAGES:=300}" "${SEEDS:=1}" "${JOBS:=2}"
journeys=$(realpath ..)
steps=$journeys/gallery/steps
: "${AREAS:=$(basename -s .drive "$steps"/*.drive)}"
export all_proxy=http://127.0.0.1:9 # Made-up addresses must not reach the network.

# walk AREA LINES: the first lines of an area's steps, from a first start and without the photographs.
walk() {
    echo "include $journeys/steps/guest.drive"
    head -n "$2" "$steps/$1.drive" | sed -e '/^shot /d' -e "s|^include |include $steps/|"
}

# Runs the scripts named on standard input, and shows the end of what a failed one said.
drive_all() {
    xargs -P "$JOBS" -L 1 bash -c 'timeout 900 "$BUILD/niuniu-drive" "$0" >"$0.log" 2>&1 ||
        { echo "$(basename "$0"):"; grep -v "^ok" "$0.log" | head -40; exit 1; }'
}

for area in $AREAS; do
    { echo "record $SCRATCH/$area.samples"; walk "$area" 100000; } >"$SCRATCH/$area.drive"
    echo "$SCRATCH/$area.drive"
done | drive_all

# The area's own journeys add the messages that its gallery walk does not meet.
if [ "$EVERY" -eq 1 ]; then
    for area in $AREAS; do
        for journey in $(find "$journeys/$area" -maxdepth 1 -name '*.drive'); do
            script=$SCRATCH/$area-$(basename "$journey")
            printf 'record %s\ninclude %s\n' "$script.samples" "$journey" >"$script"
            echo "$script"
        done
    done | drive_all
fi
cat "$SCRATCH"/*.samples >"$SCRATCH/samples"

for area in $AREAS; do
    for line in $(grep -n '^shot ' "$steps/$area.drive" | awk -F: -v every="$EVERY" '(NR - 1) % every == 0 { print $1 }'); do
        for seed in $SEEDS; do
            script=$SCRATCH/$area-line$line-round$seed.drive
            { walk "$area" "$line"; echo "seed $((seed * 1000 + line))"; echo "havoc $MESSAGES $SCRATCH/samples"; } >"$script"
            echo "$script"
        done
    done
done >"$SCRATCH/rounds"
drive_all <"$SCRATCH/rounds"
echo "$(($(wc -l <"$SCRATCH/rounds") * MESSAGES)) messages at $(wc -l <"$SCRATCH/rounds") stops"
