#!/usr/bin/env bash
# A second start under X11 (Xvfb) raises the first copy's window as before,
# and a launcher's startup id (DESKTOP_STARTUP_ID, which Qt's X11 platform
# takes out of the environment when it starts) reaches the first copy, whose
# raise then carries the launch time, unless that time lies after the X
# server's own. Anything missing fails the test.
#   x11_startup_id_check.sh <tarvex binary>
set -euo pipefail
tarvex=$1

fail() { echo "x11_startup_id_check: $*" >&2; exit 1; }
for tool in xvfb-run xdotool xev xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

if [ -z "${X11_STARTUP_CHECK_INSIDE:-}" ]; then
  export X11_STARTUP_CHECK_INSIDE=1
  # Its own range of display numbers: two "xvfb-run -a" started at once by a
  # parallel test run would both take the first free one.
  exec xvfb-run -a -n 140 -s "-screen 0 1024x768x24" "$0" "$tarvex"
fi

work=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
export TARVEX_TEST_LOG=$work/log QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY DESKTOP_STARTUP_ID

"$tarvex" >"$work/first.txt" 2>&1 &
first=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Tarvex$' >/dev/null 2>&1 && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended: $(cat "$work/first.txt")"
  sleep 0.1
done
xdotool search --onlyvisible --name '^Tarvex$' >/dev/null || fail "no window appeared"

# Each second start ends with status 0 and the first copy says what it did.
second_start() {  # <startup id or empty> <expected log line>
  rm -f "$TARVEX_TEST_LOG"
  if [ -n "$1" ]; then
    DESKTOP_STARTUP_ID=$1 timeout 20 "$tarvex" || fail "second copy with '$1' exited $?"
  else
    timeout 20 "$tarvex" || fail "second copy exited $?"
  fi
  local said
  said=$(cat "$TARVEX_TEST_LOG" 2>/dev/null || true)
  [ "$said" = "$2" ] || fail "startup id '$1': the first copy says '$said', not '$2'"
}
# The X server's time now: the time of the event that a property change on
# the root window sends to a client watching it.
server_time() {
  xev -root -event property >"$work/xev.txt" 2>&1 &
  local xev=$! time=
  for _ in $(seq 50); do
    xprop -root -f _TARVEX_CHECK_NOW 8s -set _TARVEX_CHECK_NOW x
    time=$(grep -o 'time [0-9]*' "$work/xev.txt" | tail -n 1 | cut -d' ' -f2)
    [ -n "$time" ] && break
    sleep 0.1
  done
  kill "$xev" 2>/dev/null || true
  wait "$xev" 2>/dev/null || true
  [ -n "$time" ] || fail "no property event told the server's time"
  echo "$time"
}

# X times are milliseconds modulo 2^32.
now=$(server_time)
second_start "" "raised"
second_start "launcher-7-host-tarvex-0_TIME$(( (now + 2**32 - 1000) % 2**32 ))" \
  "raised with the startup time"
second_start "an id without a time" "raised"
# A launch 11 days from now would hold back every later request of the
# first copy (its clipboard among them) until then: it lends nothing.
second_start "launcher-8-host-tarvex-0_TIME$(( (now + 11 * 86400000) % 2**32 ))" "raised"
echo "x11_startup_id_check: PASS"
