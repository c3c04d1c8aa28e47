# A guest binds a name or a phone number; the next start signs in with it and finds the same coins.
for binding in name:my_ox phone:13800138000; do
    data=$SCRATCH/${binding%:*}
    "$BUILD/niuniu-drive" --data-dir "$data" "steps/bind_${binding%:*}.drive"
    ACCOUNT=${binding#*:} "$BUILD/niuniu-drive" --data-dir "$data" steps/bound_restart.drive
    if grep -rl hunter22 "$data"; then
        echo "the password is stored in the clear"
        exit 1
    fi
done
test "$(stat -c %a "$SCRATCH/phone/practice/server/sms.txt")" = 600
