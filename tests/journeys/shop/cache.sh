# The product list comes from the cache at the next start, and from the server again when the cache is damaged.
settings=$SCRATCH/practice/settings.json
play() { printf '%s\n' "$@" >"$SCRATCH/script" && "$BUILD/niuniu-drive" --data-dir "$SCRATCH" "$SCRATCH/script"; }

play "include $PWD/../steps/guest.drive" 'tap sc_n.png' 'expect "13万金币"'
sed -i 's/13万金币/存着的商品/' "$settings"
play 'try tap tc_n.png 5' 'tap sc_n.png' 'expect "存着的商品"'
sed -i 's/"goodsListKey" *: *"\[/"goodsListKey":"damaged/' "$settings"
play 'try tap tc_n.png 5' 'tap sc_n.png' 'expect "13万金币"'
