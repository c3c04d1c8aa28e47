# The server on its own takes play payments too, but only from a client whose settings name its till.
"$BUILD/niuniu-practice" --data-dir "$SCRATCH/server" --write-config "$SCRATCH/config.json" &
server=$!
trap 'kill $server; wait $server' EXIT
deadline=$((SECONDS + 30))
until [ -s "$SCRATCH/config.json" ]; do
    kill -0 $server
    ((SECONDS < deadline)) || { echo "the practice server wrote no config within 30 s"; exit 1; }
    sleep 0.05
done

# A new guest closes whatever greets them in the lobby, and buys.
buy() {
    printf '%s\n' 'tap dan1_n.png' 'expect "在线:"' 'gone "在线:..."' 'try tap tc_n.png 2' \
        'tap bai55_n.png' 'tap po8_n.png' "expect \"$2\"" >"$SCRATCH/script"
    "$BUILD/niuniu-drive" --config "$1" "$SCRATCH/script"
}
buy "$SCRATCH/config.json" 得到60000金币
sed 's/"practiceTillUrl":"[^"]*",//' "$SCRATCH/config.json" >"$SCRATCH/other.json"
buy "$SCRATCH/other.json" 购买请求失败
