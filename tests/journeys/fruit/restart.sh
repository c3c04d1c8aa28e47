# A player who quits with a stake on the table is led back to it at the next start.
drive() { "$BUILD/niuniu-drive" --data-dir "$SCRATCH" "$1"; }
drive steps/bet_and_quit.drive
drive steps/resume.drive
