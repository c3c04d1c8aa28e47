#!/usr/bin/env bash
# Fails on every include that goes against the layout in ARCHITECTURE.md, and prints it.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid FOLDER PATTERN [ALLOWED]: no include in the folder starts with the pattern, but for the allowed ones.
forbid() {
    if grep -rnE "^#include [\"<]($2)" "$1" | grep -vE "#include \"(${3:-\"})"; then status=1; fi
}

folders=(app services net ui shop panels tables minigames dragontiger lobby)
above='client\.h|command_line\.h|practice/|tools/|tests/'
for ((i = ${#folders[@]} - 1; i >= 0; --i)); do
    forbid "src/${folders[i]}" "$above"
    above+="|${folders[i]}/"
done
forbid platform "$above"
forbid platform/engine 'host/'

# No game knows another.
for game in src/tables/{five_seat,flip_slot,hundred} src/minigames/{fruit,horse} src/dragontiger; do
    forbid "$game" 'tables/(five_seat|flip_slot|hundred)/|minigames/(fruit|horse)/' "${game#src/}/"
done

for folder in src practice; do forbid "$folder" 'SDL|pango|cairo|curl'; done

# The server shares code with the client only where that holds no message and none of the client's state.
forbid practice "$above|engine/|host/" \
    'practice/|engine/(core|storage)/|app/config\.h|net/codec/|tables/cards/rules/'

exit $status
