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
expect "345678" 60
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
# the player signs in anew before that answer comes (the first step given), and then the newer sign-in does.
# The second step follows in the lobby.
start_late() {
    run <<END
posts shuffled 900
seed 1
expect dan1_n.png 20
$1
$in_the_lobby
${2:-}
END
}
start_late ""
start_late "tap dan1_n.png"

# A registration submitted before that answer comes is the newer sign-in, and with this seed the automatic
# answer comes before the registration's, opening nothing. Refused, the registration leaves the player with its
# message on the sign-in scene, from which the guest signs in; accepted, it signs its new account in.
register() {
    cat <<END
server switch loginReward 0
tap dlu7_n.png
tap dlu9_n.png#1
include $PWD/../panels/steps/empty_box.drive
type $1
tap dlu9_n.png#2
include $PWD/../panels/steps/empty_box.drive
type secret99
tap dlu11_n.png
END
}
start_late "$(register 不合法的名字)
expect \"用户名不合法\" 40
never bai64_n.png 20
expect dlu11_n.png 0
tap tc_n.png
tap dan1_n.png" "check \$uid == 100001"
start_late "$(register lucky_ox)" "check \$uid == 100002
tap sz_n.png
expect \"当前账号：lucky_ox\""
