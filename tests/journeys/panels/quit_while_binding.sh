# A guest on a slow line binds a name, closes the popup and quits at once: by the quit question, then going to
# the background or not, or by closing the window, in sight or in the background, or by the sign-in scene's
# question after a switch of account. The game waits for the binding's answer before it ends, so the next start
# signs in as the bound account and finds its coins.
for quit in question hiding window background question_at_sign_in; do
    data=$SCRATCH/$quit
    QUIT=$quit "$BUILD/niuniu-drive" --data-dir "$data" steps/quit_before_bound.drive
    ACCOUNT=my_ox "$BUILD/niuniu-drive" --data-dir "$data" steps/bound_restart.drive
done
