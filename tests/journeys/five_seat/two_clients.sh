# Two clients of one practice server meet in a locked private room. The clock is real here, so each step waits
# for the one before it and none counts on being quick.
"$BUILD/niuniu-practice" --data-dir "$SCRATCH/server" --write-config "$SCRATCH/config.json" &
server=$!
trap 'kill $server' EXIT
until [[ -s $SCRATCH/config.json ]]; do kill -0 $server; sleep 0.1; done

client() { "$BUILD/niuniu-drive" --config "$SCRATCH/config.json" --data-dir "$SCRATCH/$1" "${@:2}"; }

# The host takes its commands one by one, and so can be asked for the room's number.
coproc HOST { client host; }
host() {
    echo "$*" >&"${HOST[1]}"
    read -r status answer <&"${HOST[0]}"
    [[ $status == ok ]] || { echo "host: $*: $answer"; exit 1; }
}

host include steps/host.drive
host text '"房间ID:"'
ROOM=${answer//[^0-9]/} client friend steps/friend.drive
host include steps/open_chat.drive
host tap '"聊天记录"'
host expect '":我来了"'

host_id=$HOST_PID
exec {HOST[1]}>&-
wait $host_id
