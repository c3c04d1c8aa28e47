# Goes to the screens that the gallery photographs and plays a hostile server at each; nothing may crash or hang.
# This is a short round. For a long one, on the sanitize build:
#
#     EVERY=1 MESSAGES=4000 SEEDS="1 2 3" JOBS=8 tests/journeys/run build-sanitize tests/journeys/hostile/havoc.sh
#
# AREAS names the gallery's steps to take (all of them), and EVERY says which of their screens (every sixth).
: "${EVERY:=6}" "${MESSAGES:=300}" "${SEEDS:=1}"
source steps/rounds.sh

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
