#!/usr/bin/env bash
# Starts tarvex on Xvfb with a real AT-SPI bus, as a screen reader would find
# it, and checks its accessible tree with atspi_tree.py in the language the
# window should speak. Anything missing (Xvfb, D-Bus, the bus launcher,
# pyatspi) or a bus that does not come up fails the test: it must never pass
# without having looked.
#   atspi_check.sh <tarvex binary> [LANG [stored Sprache] [expected language]]
#   atspi_check.sh build/bin/tarvex                          German
#   atspi_check.sh build/bin/tarvex bg_BG.UTF-8 "" bg        the system's Bulgarian
#   atspi_check.sh build/bin/tarvex de_DE.UTF-8 el el        Greek chosen from the menu
set -euo pipefail
tarvex=$1
lang=${2:-de_DE.UTF-8}
stored=${3:-}
expected=${4:-de}
here=$(cd "$(dirname "$0")" && pwd)
# pyatspi is Debian's package, for Debian's python.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

fail() { echo "atspi_check: $*" >&2; exit 1; }
for tool in xvfb-run dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done
[ -x "$launcher" ] || fail "$launcher is missing (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

if [ -z "${ATSPI_CHECK_INSIDE:-}" ]; then
  # A private X server and a private session bus, so parallel tests and the
  # developer's own desktop are left alone.
  export ATSPI_CHECK_INSIDE=1
  # Its own range of display numbers: two "xvfb-run -a" started at once by a
  # parallel test run would both take the first free one.
  exec xvfb-run -a -n 120 -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$tarvex" \
    "$lang" "$stored" "$expected"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
       org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    bus_up=1
    break
  fi
  sleep 0.1
done
[ -n "${bus_up:-}" ] || { cat "$work/launcher.log" >&2; fail "the AT-SPI bus did not start"; }

mkdir -m 700 "$work/run"
if [ -n "$stored" ]; then
  mkdir -p "$work/config/Pellmor"
  printf '[Einstellungen]\nSprache=%s\n' "$stored" >"$work/config/Pellmor/tarvex.conf"
fi
env -u LC_ALL -u LANGUAGE -u LC_MESSAGES \
    LANG="$lang" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" HOME="$work" \
    "$tarvex" >"$work/tarvex.log" 2>&1 &
pids+=($!)

if ! "$python" "$here/atspi_tree.py" "$expected"; then
  echo "--- tarvex output" >&2
  cat "$work/tarvex.log" >&2
  exit 1
fi
