# A player who quits with a stake on the table is taken back to it at the next start, and is paid.
"$BUILD/niuniu-drive" --data-dir "$SCRATCH" steps/stake_and_quit.drive
"$BUILD/niuniu-drive" --data-dir "$SCRATCH" steps/come_back.drive
