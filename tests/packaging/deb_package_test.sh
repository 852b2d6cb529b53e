#!/usr/bin/env bash
# deb_package_test.sh CPACK BUILD_DIR VERSION: builds the Debian package of BUILD_DIR,
# unpacks it into a scratch root and starts the program installed there, offscreen.
set -uo pipefail
cpack=$1
build=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
deb=$(ls "$scratch"/package/greylab_*.deb 2> /dev/null | head -1)
[ -n "$deb" ] || { cat "$scratch/cpack.log"; echo "FAIL: no .deb was made"; exit 1; }
echo "package: $(basename "$deb")"

# The dependencies are Debian's runtime packages of the libraries the program links.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | awk '{print $1}')
for package in libqt6widgets6 libqt6charts6 libqt6core6 libstdc++6 libc6 qt6-translations-l10n; do
  echo "$names" | grep -Fxq "$package" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/greylab usr/share/applications/org.greylab.greylab.desktop \
            usr/share/metainfo/org.greylab.greylab.metainfo.xml usr/share/icons/hicolor/scalable/apps/greylab.svg \
            usr/share/icons/hicolor/48x48/apps/greylab.png usr/share/icons/hicolor/128x128/apps/greylab.png \
            usr/bin/greylab-cli usr/share/man/man1/greylab-cli.1 usr/share/bash-completion/completions/greylab-cli \
            usr/share/greylab/samples/1-gm11-five-values.json; do
  [ -s "$root/$file" ] || fail "the package has no $file"
done
for size in 48 128; do
  shown=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/greylab.png")
  echo "$shown" | grep -q "PNG image data, $size x $size" || fail "the $size px icon is $shown"
done
if dpkg-deb -c "$deb" | grep -Eq 'gtest|grey-scenario|greylab_tests|render-icon'; then fail "the package holds test or build tools"; fi

program="$root/usr/bin/greylab"
[ "$(env -u DISPLAY "$program" --version 2>&1)" = "greylab $version" ] || fail "--version without a display does not print 'greylab $version'"
# The command line runs without a display, and its completion loads in bash.
cli="$root/usr/bin/greylab-cli"
[ "$(env -u DISPLAY "$cli" --version 2>&1)" = "greylab-cli $version" ] || fail "greylab-cli --version does not print 'greylab-cli $version'"
fitted=$(printf 'x,1,1.5,1.8,1.9,1.95\n' | env -u DISPLAY "$cli" fit gm11 - --by rows --format csv 2>&1)
echo "$fitted" | grep -q '^x,gm11,5,' || fail "the installed greylab-cli does not fit: $fitted"
bash -c "source '$root/usr/share/bash-completion/completions/greylab-cli' && complete -p greylab-cli" > /dev/null 2>&1 ||
  fail "the bash completion does not load"
# Started offscreen, the installed program keeps running until it is stopped.
QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$program" > "$scratch/run.log" 2>&1
status=$?
[ "$status" -eq 124 ] || { cat "$scratch/run.log"; fail "the installed program ended with status $status within 3 s"; }
QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$program" --language en > "$scratch/run-en.log" 2>&1
status=$?
[ "$status" -eq 124 ] || { cat "$scratch/run-en.log"; fail "the installed program in English ended with status $status within 3 s"; }

[ "$failures" -eq 0 ] || exit 1
echo "the package installs and starts"
