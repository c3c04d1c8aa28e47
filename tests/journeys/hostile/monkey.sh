# Lets the monkey loose in each area of the gallery, with connections cut at random. Afterwards the player must
# find the way back to the lobby, and the coins there must be the ledger's. This is a short round; a long one, on a
# line where every answer is up to 90 frames (3 s) late:
#
#     HOLD=90 STEPS=2500 SEEDS="$(seq 10)" JOBS=8 tests/journeys/run build-sanitize tests/journeys/hostile/monkey.sh
: "${STEPS:=250}" "${SEEDS:=1}" "${HOLD:=8}"
source steps/rounds.sh

for area in $AREAS; do
    first_screen=$(grep -n -m 1 '^shot ' "$steps/$area.drive" | cut -d: -f1)
    for seed in $SEEDS; do
        script=$SCRATCH/$area-round$seed.drive
        # The server's answers come up to HOLD frames late, in an order drawn from the seed, as on a slow network.
        { echo "posts shuffled $HOLD"; walk "$area" "$first_screen"; printf 'seed %s\nmonkey %s\nretreat\ncoins\n' "$seed" "$STEPS"; } >"$script"
        echo "$script"
    done
done | drive_all

cat "$SCRATCH"/*.log | grep '^ok visited' | tr ' ' '\n' |
    awk -F= 'NF == 2 { steps[$1] += $2 } END { for (scene in steps) print steps[scene], "steps in", scene }' | sort -rn
