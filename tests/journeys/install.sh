# An installed game is whole, and takes its assets from its own prefix and not from the build.
prefix=$SCRATCH/prefix
cmake --install "$BUILD" --prefix "$prefix" >/dev/null

entry() { sed -n "s/^$1=//p" "$prefix/share/applications/niuniu.desktop"; }
"$prefix/bin/$(entry Exec)" --help >/dev/null
"$prefix/bin/niuniu-practice" --help >/dev/null
test -s "$prefix/share/icons/hicolor/256x256/apps/$(entry Icon).png"

# The driver is the same client, so beside the game it looks for assets where the game does.
cp "$BUILD/niuniu-drive" "$prefix/bin"
"$prefix/bin/niuniu-drive" steps/guest.drive

rm "$prefix/share/niuniu/assets/jz1_n.jpg"
if "$prefix/bin/niuniu-drive" steps/guest.drive >"$SCRATCH/answers"; then
    echo "a picture that is not installed was found elsewhere" >&2
    exit 1
fi
grep "jz1_n.jpg is missing" "$SCRATCH/answers"
