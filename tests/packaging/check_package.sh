#!/usr/bin/env bash
# Builds the Debian packages with CPack into a temporary folder, checks their
# control fields and contents, lints them, unpacks them together with
# dpkg-deb -x and runs what they hold: the unpacked tarvex-convert, a C
# program built through the unpacked tarvex.pc, the SQLite extension and the
# Python module, each over the unpacked library.
#   check_package.sh <build dir> <version>
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/tarvex_${version}_amd64.deb"
lib="$work/out/libtarvex1_${version}_amd64.deb"
dev="$work/out/libtarvex-dev_${version}_amd64.deb"
sqlite="$work/out/libsqlite3-mod-tarvex_${version}_amd64.deb"
python="$work/out/python3-tarvex_${version}_all.deb"
packages=("$deb" "$lib" "$dev" "$sqlite" "$python")
for package in "${packages[@]}"; do
  [ -f "$package" ] || fail "no $(basename "$package") in: $(ls "$work/out")"
done
[ "$(ls "$work/out"/*.deb | wc -l)" -eq ${#packages[@]} ] || fail "other packages: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvex ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Homepage)" == http* ]] || fail "Homepage: $(field Homepage)"
# Filled in by dpkg-shlibdeps from the libraries the programs link, and
# those the program's modules link (printing, the Wayland activation);
# libssl3 (libssl3t64 on newer Debian): tarvex-convert's libcrypto.
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libwayland-client0 libssl3; do
  [[ "$(field Depends)" == *"$needed"* ]] || fail "Depends lacks $needed: $(field Depends)"
done
# Native under Wayland when Qt's Wayland platform is there.
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $(field Recommends)"

# The library's packages: each named for its file, in its section, depending
# on what it needs and nothing of Qt.
field_of() { dpkg-deb -f "$1" "$2"; }
for package in "$lib" "$dev" "$sqlite" "$python"; do
  name=$(basename "$package")
  [ "$(field_of "$package" Package)" = "${name%%_*}" ] || fail "$name: Package $(field_of "$package" Package)"
  [ "$(field_of "$package" Version)" = "$version" ] || fail "$name: Version $(field_of "$package" Version)"
  [[ "$(field_of "$package" Depends)" != *qt6* ]] || fail "$name depends on Qt: $(field_of "$package" Depends)"
done
[ "$(field_of "$lib" Section)" = libs ] || fail "libtarvex1: Section $(field_of "$lib" Section)"
[ "$(field_of "$dev" Section)" = libdevel ] || fail "libtarvex-dev: Section $(field_of "$dev" Section)"
[ "$(field_of "$python" Section)" = python ] || fail "python3-tarvex: Section $(field_of "$python" Section)"
[ "$(field_of "$python" Architecture)" = all ] ||
  fail "python3-tarvex: Architecture $(field_of "$python" Architecture)"
for needed in libc6 libgmp10 libstdc++6; do
  [[ "$(field_of "$lib" Depends)" == *"$needed"* ]] || fail "libtarvex1 Depends lacks $needed"
done
for package in "$dev" "$sqlite"; do
  [[ "$(field_of "$package" Depends)" == *"libtarvex1 (= $version)"* ]] ||
    fail "$(basename "$package") Depends: $(field_of "$package" Depends)"
done
[[ "$(field_of "$python" Depends)" == *python3* && "$(field_of "$python" Depends)" == *libtarvex1* ]] ||
  fail "python3-tarvex Depends: $(field_of "$python" Depends)"
# A package that links the library learns from its shlibs file which package
# provides it; dpkg's trigger refreshes the loader's cache.
dpkg-deb -e "$lib" "$work/lib-control"
grep -qx "libtarvex 1 libtarvex1 (>= $version)" "$work/lib-control/shlibs" ||
  fail "shlibs of libtarvex1: $(cat "$work/lib-control/shlibs" 2>/dev/null)"
grep -qx "activate-noawait ldconfig" "$work/lib-control/triggers" || fail "libtarvex1 has no ldconfig trigger"

for package in "${packages[@]}"; do
  dpkg-deb -x "$package" "$work/root"
done
for f in usr/bin/tarvex usr/bin/tarvex-convert \
         usr/share/applications/org.example.tarvex.desktop \
         usr/share/metainfo/org.example.tarvex.metainfo.xml \
         usr/share/man/man1/tarvex.1.gz usr/share/man/man1/tarvex-convert.1.gz \
         usr/share/bash-completion/completions/tarvex-convert \
         usr/share/doc/tarvex/copyright usr/share/doc/tarvex/changelog.gz \
         usr/lib/libtarvex.so.1 usr/lib/libtarvex.so usr/include/tarvex.h \
         usr/lib/pkgconfig/tarvex.pc usr/lib/tarvex/tarvex_sqlite.so \
         usr/lib/tarvex/tarvex_print.so usr/lib/tarvex/tarvex_wayland.so \
         usr/lib/python3/dist-packages/tarvex/__init__.py \
         usr/share/tarvex/published_examples.tsv usr/share/tarvex/translations/tarvex_de.qm \
         usr/share/tarvex/translations/tarvex_en.qm; do
  [ -e "$work/root/$f" ] || fail "not in the packages: $f"
done
for package in libtarvex1 libtarvex-dev libsqlite3-mod-tarvex python3-tarvex; do
  for f in copyright changelog.gz; do
    [ -f "$work/root/usr/share/doc/$package/$f" ] || fail "$package has no $f"
  done
done
for size in 16 32 48 64 128 256; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/tarvex.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [[ "$(file -b "$icon")" == *"$size x $size"* ]] || fail "${size}x${size} icon is $(file -b "$icon")"
done
# The manual pages are compressed and render without warnings.
for page in tarvex tarvex-convert; do
  gz="$work/root/usr/share/man/man1/$page.1.gz"
  gzip -t "$gz" || fail "$page.1.gz is not gzip"
  zcat "$gz" | grep -q "^\.TH" || fail "$page.1.gz is not a manual page"
done

# The converter is a program of the terminal: it links no Qt.
if readelf -d "$work/root/usr/bin/tarvex-convert" | grep -q 'NEEDED.*Qt'; then
  fail "tarvex-convert links Qt: $(readelf -d "$work/root/usr/bin/tarvex-convert" | grep NEEDED)"
fi
# The unpacked converter runs and converts.
out=$("$work/root/usr/bin/tarvex-convert" -l de_DE DEM 100)
[[ "$out" == *"EUR      51,13"* ]] || fail "unexpected output of the unpacked tarvex-convert: $out"

# A C program built as the README says, through tarvex.pc; the unpacked tree
# stands for the root the packages are installed into.
cat >"$work/convert.c" <<'PROGRAM'
#include <stdio.h>
#include <tarvex.h>
int main(void) {
    char out[TARVEX_RESULT_SIZE];
    if (tarvex_convert("1.234,56", "DEM", "EUR", "de_DE", 2, 0, out, sizeof out) != TARVEX_OK) {
        return 1;
    }
    puts(out);
    return 0;
}
PROGRAM
export PKG_CONFIG_SYSROOT_DIR="$work/root" PKG_CONFIG_LIBDIR="$work/root/usr/lib/pkgconfig"
flags=$(pkg-config --cflags --libs tarvex) || fail "pkg-config finds no tarvex in the unpacked tree"
[[ "$flags" == *"-ltarvex"* ]] || fail "pkg-config --cflags --libs tarvex: $flags"
# shellcheck disable=SC2086 # the flags are words
cc -o "$work/convert" "$work/convert.c" $flags || fail "a C program does not build through tarvex.pc"
export LD_LIBRARY_PATH="$work/root/usr/lib"
out=$("$work/convert") || fail "the C program over the unpacked library failed"
[ "$out" = 631.22 ] || fail "the C program over the unpacked library printed: $out"
# The SQLite extension and the Python module for the system's Python, over
# the same library.
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/install-deps.sh)"
out=$(sqlite3 :memory: ".load $work/root/usr/lib/tarvex/tarvex_sqlite" \
      "SELECT tarvex_convert('1.234,56', 'DEM', 'EUR', 2, 'de_DE');")
[ "$out" = 631.22 ] || fail "the unpacked SQLite extension gave: $out"
out=$(PYTHONPATH="$work/root/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
      'import tarvex; print(tarvex.convert("1.234,56", "DEM", "EUR", locale="de_DE"))')
[ "$out" = 631.22 ] || fail "the unpacked Python module gave: $out"
unset LD_LIBRARY_PATH PKG_CONFIG_SYSROOT_DIR PKG_CONFIG_LIBDIR

# No lintian errors (warnings are reported, not failed).
if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "${packages[@]}" || fail "lintian reports errors"
else
  fail "lintian is not installed (scripts/install-deps.sh)"
fi
echo "packages checked: $(cd "$work/out" && echo *.deb)"
