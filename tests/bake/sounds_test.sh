# sounds_test.sh ASSET_FOLDER: every baked sound, decoded as a player hears it, is audible and does not clip.
set -euo pipefail
samples=$(mktemp)
trap 'rm "$samples"' EXIT
status=0
for sound in "$1"/*.mp3; do
    lame --quiet --decode -t "$sound" "$samples"
    sox -t s16 -r 44100 -c 2 "$samples" -n stats 2>&1 |
        awk -v name="${sound##*/}" '
            /^Pk lev dB/ { peak = $4 }
            /^RMS lev dB/ { level = $4 }
            END {
                if (level == "" || level == "-inf" || level + 0 < -36) fault = "is all but silent"
                else if (peak + 0 > -0.1) fault = "clips"
                if (fault) print name, fault ": peak", peak, "dB, level", level, "dB"
                exit fault != ""
            }' || status=1
done
exit $status
