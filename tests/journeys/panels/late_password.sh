# The login password changed while a binding's answer is on its way, a change answered after the same account has
# signed in again with its old password, and both at once: a guest's change that waited for its binding, answered
# after the bound account has signed in with the bound password. Each time the next start signs in with the new
# password, as the bound account with its coins.
for road in change_before_bound change_behind_sign_in change_before_bound_behind_sign_in; do
    data=$SCRATCH/$road
    "$BUILD/niuniu-drive" --data-dir "$data" "steps/$road.drive"
    ACCOUNT=my_ox "$BUILD/niuniu-drive" --data-dir "$data" steps/bound_restart.drive
done
