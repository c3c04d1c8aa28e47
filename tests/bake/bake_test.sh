#!/usr/bin/env bash
# Runs one case against the baker, in a folder of its own: bake_test.sh BAKER CASE
set -euo pipefail
baker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p src/templates
printf '%s\n' '@param fill' '<rect width="{{w}}" height="{{h}}" fill="{{paint(fill)}}"/>' >src/templates/box.svg

bake() { "$baker" --source src --out out --cache cache 2>&1; }
catalogue() { printf '%s\n' "$@" >src/a.cat; }
fail() { echo "$*" >&2; exit 1; }
expect() { [ "$1" = "$2" ] || fail "expected '$2', got '$1'"; }

errors() {
    local line message output
    while IFS='|' read -r line message; do
        catalogue 'good.png 4x4 box fill=red' "$line"
        if output=$(bake); then fail "accepted: $line"; fi
        [[ $output == src/a.cat:2:*"$message"* ]] || fail "$line: $output"
    done <<'CASES'
good.png 4x4 box fill=red|already defined at src/a.cat:1
a.png 4x4 bocks|unknown template
a.png 4x4 box|needs the parameter 'fill'
a.png 4x4 box fill=red size=2|no parameter 'size'
a.png 4x4 box fill=rde|unknown colour
a.png 4x4 box fill=red +|expected a template
a.png 4x4 box fill=red at=0,0,w/0,h|division by zero
a.png 4 box fill=red|expected a size
a{{i}}.png 4x4 box fill=red|unknown name 'i'
../a.png 4x4 box fill=red|not a plain file name
a.png = a.png|derives from itself
a.png 4x4 use name=a.png|uses itself
a.png 4x4 glyphs font=icon text=no_such_icon|unknown icon
for i in 1..2|has no 'end'
a.mp3 effect synth 0.1 sine 440 vol 0|silent
a.mp3 effect sinth 0.1|sox failed
CASES
}

incremental() {
    catalogue 'a.png 4x4 box fill=red' 'b.png = a.png' 'c.png 4x4 box fill=blue' 'd.mp3 effect synth 0.1 sine 440'
    expect "$(bake)" 'Baked 4 of the assets'
    expect "$(bake)" ''
    sed -i s/red/green/ src/a.cat
    expect "$(bake)" 'Baked 2 of the assets'
    sed -i 's/<rect/<rect rx="1"/' src/templates/box.svg
    expect "$(bake)" 'Baked 3 of the assets'
    rm out/d.mp3
    sed -i /^c.png/d src/a.cat
    # With no sox to be found, the sound can only come from the cache.
    expect "$(PATH=/nowhere bake)" 'Baked 1 of the assets'
    expect "$(cd out && echo *)" 'a.png b.png d.mp3'
}

sheet() {
    catalogue 'sheet s.plist' '  for i in 1..2' '    f{{i}}.png 10x{{i*10}}' '      box fill=red' '  end' 'end'
    bake
    expect "$(cd out && echo *)" 's.plist s.png'
    expect "$(sed 's/<[^>]*>/ /g' out/s.plist | xargs)" 'texture s.png frames f2.png 2 2 10 20 f1.png 2 26 10 10'
}

long_text() {
    local start=一二三四五六七八九十一二三四五六七八九十
    catalogue "a.png 600x30 glyphs align=left text=${start}甲" "b.png 600x30 glyphs align=left text=${start}乙"
    bake
    if cmp -s out/a.png out/b.png; then fail 'the end of a long line was not drawn'; fi
}

"$2"
