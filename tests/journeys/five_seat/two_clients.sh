# Two clients of one practice server meet in a locked private room. The clock is real here, so each step waits
# for the one before it and none counts on being quick.
"$BUILD/niuniu-practice" --data-dir "$SCRATCH/server" --write-config "$SCRATCH/config.json" &
server=$!
# A client that hangs is ended too.
trap 'kill $server; kill "${clients[@]}" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 30))
until [[ -s $SCRATCH/config.json ]]; do
    kill -0 $server
    ((SECONDS < deadline)) || { echo "the practice server wrote no config within 30 s"; exit 1; }
    sleep 0.1
done

# Each client takes its commands from a pipe, and ends when that closes.
declare -A commands answers
clients=()
for who in host friend; do
    mkfifo "$SCRATCH/$who".{in,out}
    "$BUILD/niuniu-drive" --config "$SCRATCH/config.json" --data-dir "$SCRATCH/$who" \
        <"$SCRATCH/$who.in" >"$SCRATCH/$who.out" &
    clients+=($!)
    exec {commands[$who]}>"$SCRATCH/$who.in" {answers[$who]}<"$SCRATCH/$who.out"
done
tell() { echo "$2" >&"${commands[$1]}"; }
# A command's own waits end long before this, so a client that says nothing for so long has hung.
hear() {
    local said=0
    read -r -t 300 status answer <&"${answers[$1]}" || said=$?
    ((said <= 128)) || { echo "$1 gave no answer within 300 s"; exit 1; }
    ((said == 0)) || { echo "$1 ended without an answer"; exit 1; }
    [[ $status == ok ]] || { echo "$1: $answer"; exit 1; }
}
ask() { tell "$@"; hear "$1"; }

tell friend 'include steps/remote_guest.drive'
ask host 'include steps/remote_guest.drive'
ask host 'include steps/host.drive'
ask host 'text "房间ID:"'
room=${answer//[^0-9]/}
hear friend

# The record lists what had come when it is opened, so the host's chat is open before the friend speaks, and
# the host opens the record once the friend's bubble is up.
tell host 'include steps/open_chat.drive'
ask friend 'tap sr2_n.png'
ask friend "type $room"
hear host
ask friend 'include steps/friend.drive'
ask friend "expect \"房间ID:$room\""
ask host 'expect room9_n.png#2'
ask host 'expect lt3_n.png'
ask host 'tap "聊天记录"'
ask host 'expect ":我来了"'

exec {commands[friend]}>&- {commands[host]}>&-
deadline=$((SECONDS + 30))
for client in "${clients[@]}"; do
    while kill -0 "$client" 2>/dev/null; do
        ((SECONDS < deadline)) || { echo "a client had not ended 30 s after its pipe closed"; exit 1; }
        sleep 0.1
    done
    wait "$client"
done
