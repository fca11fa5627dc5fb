#!/usr/bin/env bash
# Installs what Tarvex needs on Debian. With --program only what building and
# running the program and tarvex-convert need (scripts/run.sh); without it
# also what the tests, the benchmarks and the fuzzers need (scripts/test.sh,
# CI). Idempotent: packages that are already present are left alone, and apt
# is only asked when something is missing.
set -euo pipefail

program_packages=(
  # compilers and build
  g++ cmake ninja-build pkg-config
  # the window and its platform plugins
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins libgl-dev
  # bringing the window forward under Wayland: the xdg-activation client is
  # generated from the protocol's description and reaches Qt's connection and
  # the window's surface through Qt's private GUI headers; qt6-wayland is the
  # runtime platform plugin
  libwayland-dev wayland-protocols libwayland-bin qt6-base-private-dev qt6-wayland
  # the X server's events that tell the window was destroyed from outside
  libxcb1-dev
  # Qt's own texts (context menus, standard buttons) in the user's language
  qt6-translations-l10n
  # the window's catalogs: lrelease compiles them at build time, lupdate
  # extracts the texts for the catalog test
  qt6-l10n-tools
  # exact decimal arithmetic (GMP and its C++ interface)
  libgmp-dev
  # the SHA-256 of tarvex-convert --working's input (OpenSSL's libcrypto;
  # libssl3, or libssl3t64 on newer Debian, comes with it)
  libssl-dev
  # the SQLite extension's header (the extension takes SQLite from its host)
  libsqlite3-dev
)

check_packages=(
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing with libFuzzer and the sanitizer runtime
  clang libclang-rt-14-dev
  # headless window tests, screenshots and installation checks
  xvfb xauth x11-utils imagemagick desktop-file-utils appstream fonts-dejavu-core
  # test only: the window test and the start-up benchmark on a headless
  # Wayland compositor, with wtype's virtual keyboard
  sway wtype
  # the typing check of the window benchmark (where the settings are flushed)
  openbox xdotool strace
  # reference parser for the evaluator benchmark
  libmuparser-dev
  # python for the picture script and the test helpers
  python3
  # the screen-reader check: an AT-SPI bus on a session D-Bus, read from python
  at-spi2-core dbus-x11 python3-pyatspi
  # the Debian package: building, unpacking and linting it
  dpkg-dev file lintian
  # the SQLite extension's tests, run in the sqlite3 shell
  sqlite3
  # the PostgreSQL extension: built with PGXS against the server's headers
  # (pg_config and make), tested on a server of its own (initdb, postgres,
  # psql)
  postgresql postgresql-server-dev-all make
  # the Calc extension: built with the office's SDK (unoidl-write, cppumaker,
  # the UNO headers), tested in headless Calc, into which unopkg adds it, in
  # English and in German (the German names come with the German interface)
  libreoffice-calc libreoffice-dev libreoffice-l10n-de
)

packages=("${program_packages[@]}")
case "${1:-}" in
  --program) ;;
  "") packages+=("${check_packages[@]}") ;;
  *) echo "usage: $0 [--program]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
