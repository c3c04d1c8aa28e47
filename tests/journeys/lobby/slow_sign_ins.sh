# Sign-ins on a slow line, where the server issues a new key with every sign-in and honours only the newest:
# whichever sign-in the player asked for last is the one that counts, and the lobby server lets the player in.
run() {
    cat >"$SCRATCH/run.drive"
    "$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" "$SCRATCH/run.drive"
}
# Once every answer has come, the key must still be good: the lobby server lets the player in again after a
# trip to the background, and the API tells the lobby the coins that the server now holds.
in_the_lobby='expect bai64_n.png 60
expect "在线:" 60
gone "在线:..." 60
wait 31
server coins $uid 345678
background
foreground
expect "345678"
coins'

# The guest gives up waiting, closes the busy indicator and taps again.
run <<END
posts shuffled 90
seed 1
server switch loginReward 0
tap dan1_n.png
tap load2_n.png
tap dan1_n.png
$in_the_lobby
END

# The next start's sign-in is answered only after the sign-in scene has taken over: it opens the lobby, unless
# the player signs in anew before that answer comes (the step given), and then the newer sign-in does.
start_late() {
    run <<END
posts shuffled 900
seed 1
expect dan1_n.png 20
$1
$in_the_lobby
END
}
start_late ""
start_late "tap dan1_n.png"
