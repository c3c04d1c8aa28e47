# Two clients of one practice server meet in a locked private room.
"$BUILD/niuniu-practice" --data-dir "$SCRATCH/server" --write-config "$SCRATCH/config.json" &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 100); do [[ -s $SCRATCH/config.json ]] || sleep 0.1; done

play() { "$BUILD/niuniu-drive" --config "$SCRATCH/config.json" --data-dir "$SCRATCH/$1" "steps/$1.drive"; }
play host &
host=$!
# Late enough to find the room in the first list.
sleep 3
play friend
wait $host
