# still_screen.sh GAME DATA_FOLDER: reports, as a probe does, the share of a core that the real game and its
# practice server take while the shop is open. The folder holds a stored login. Run it under xvfb-run.
set -euo pipefail
readonly seconds=15

"$1" --data-dir "$2" --size 1280x720 >&2 &
game=$!
trap 'kill "$game"; wait "$game" || true' EXIT

nanoseconds() { cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

sleep 8
xdotool mousemove 1060 60 click 1 # Closes the daily panel.
sleep 1
xdotool mousemove 1035 668 click 1
sleep 3
before=$(nanoseconds)
sleep "$seconds"
echo "share $(($(nanoseconds) - before))" | awk -v seconds="$seconds" '{ print $1, $2 / seconds / 1e7 }'
