# A guest binds a name or a phone number; the next start signs in with it and finds the same coins. So it does
# too on a slow line where the player closes the popup before the binding is answered, and where the player
# then switches account and a registration is refused before that answer comes.
for binding in name:my_ox phone:13800138000 late_name:my_ox late_phone:13800138000 behind_refusal:my_ox; do
    data=$SCRATCH/${binding%:*}
    "$BUILD/niuniu-drive" --data-dir "$data" "steps/bind_${binding%:*}.drive"
    ACCOUNT=${binding#*:} "$BUILD/niuniu-drive" --data-dir "$data" steps/bound_restart.drive
    if grep -rl hunter22 "$data"; then
        echo "the password is stored in the clear"
        exit 1
    fi
done
test "$(stat -c %a "$SCRATCH/phone/practice/server/sms.txt")" = 600
