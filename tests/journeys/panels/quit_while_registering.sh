# On a slow line a player registers on the sign-in scene's form and quits by its question before the answer
# is in. The game waits for it before it ends, so the accepted registration stores its login, and the next
# start signs in as the new account.
"$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" steps/quit_before_registered.drive
"$BUILD/niuniu-drive" --data-dir "$SCRATCH/data" steps/registered_restart.drive
