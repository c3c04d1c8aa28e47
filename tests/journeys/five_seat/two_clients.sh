# Two clients of one practice server meet in a locked private room. The clock is real here, so each step waits
# for the one before it and none counts on being quick.
"$BUILD/niuniu-practice" --data-dir "$SCRATCH/server" --write-config "$SCRATCH/config.json" &
server=$!
trap 'kill $server' EXIT
until [[ -s $SCRATCH/config.json ]]; do kill -0 $server; sleep 0.1; done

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
hear() {
    read -r status answer <&"${answers[$1]}"
    [[ $status == ok ]] || { echo "$1: $answer"; exit 1; }
}
ask() { tell "$@"; hear "$1"; }

tell friend 'include steps/remote_guest.drive'
ask host 'include steps/remote_guest.drive'
ask host 'include steps/host.drive'
ask host 'text "房间ID:"'
room=${answer//[^0-9]/}
hear friend

tell host 'include steps/open_chat.drive'
ask friend 'tap sr2_n.png'
ask friend "type $room"
ask friend 'include steps/friend.drive'
ask friend "expect \"房间ID:$room\""
hear host
ask host 'expect room9_n.png#2'
ask host 'wait 0.5'
ask host 'tap "聊天记录"'
ask host 'expect ":我来了"'

exec {commands[friend]}>&- {commands[host]}>&-
for client in "${clients[@]}"; do wait "$client"; done
