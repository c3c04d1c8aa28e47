# The second start signs the same guest in by itself, and remembers that the badge has been seen.
start() {
    cat >"$SCRATCH/run.drive"
    "$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" "$SCRATCH/run.drive"
}

start <<END
include $PWD/../steps/guest.drive
tap ddz_ylc_new.png
expect baiting1_n.png
server coins \$uid 1234567890
END

start <<'END'
expect jz1_n.jpg
never dan1_n.png 2
expect "1234567890"
expect "在线:"
gone "在线:..."
expect bai63_n.png
gone ddz_ylc_new.png 0
END

# When the stored sign-in gets no answer, the player is asked.
start <<'END'
server api-down
expect dan1_n.png 2
END
