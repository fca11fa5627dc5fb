#!/usr/bin/env bash
# Shows where the settings are flushed while someone types: starts tarvex on
# a private Xvfb display (with openbox) under strace, types 30 characters
# into the focused amount field with xdotool, and then
#   - lists the fsync/fdatasync calls made while typing, by thread: the GUI
#     thread (whose id is the process id) must make none;
#   - waits for the typed amount to appear in the settings file and says how
#     long after the last keystroke it did (it must within a second).
# usage: bench/window/typing_flush_check.sh [PROGRAM]   (default build/bin/tarvex)
# Exit status 0 when both hold, 1 otherwise.
set -u
exe=$(realpath "${1:-build/bin/tarvex}")
typed=123456789012345678901234567890
for t in Xvfb openbox xdotool strace; do
  command -v $t >/dev/null || { echo "missing $t (scripts/install-deps.sh installs it)" >&2; exit 2; }
done
tmp=$(mktemp -d)
disp=:$((50 + RANDOM % 40))
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
cleanup() {
  # The program ends with its window (Escape); strace then ends with it.
  [ -n "${win:-}" ] && xdotool key --window "$win" Escape 2>/dev/null
  [ -n "${tracer:-}" ] && { timeout 5 tail --pid="$tracer" -f /dev/null || kill "$tracer"; } 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  kill "$xpid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$disp HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
export LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5

trace=$tmp/trace
strace -f -tt -e trace=fsync,fdatasync -o "$trace" "$exe" >"$tmp/app.log" 2>&1 & tracer=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarvex$' 2>/dev/null | head -n1)
[ -n "$win" ] || { echo "no window within 10 s" >&2; cat "$tmp/app.log" >&2; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 1  # the start-up's own writes settle
before=$(wc -l <"$trace")

xdotool type --window "$win" --delay 40 "$typed"
typed_at=$(date +%s%N)
conf=$(find "$XDG_CONFIG_HOME" -name '*.conf' | head -n1)
reached=""
while [ $(( ($(date +%s%N) - typed_at) / 1000000 )) -lt 3000 ]; do
  conf=${conf:-$(find "$XDG_CONFIG_HOME" -name '*.conf' | head -n1)}
  if [ -n "$conf" ] && grep -q "^Betrag=$typed\$" "$conf" 2>/dev/null; then
    reached=$(( ($(date +%s%N) - typed_at) / 1000000 )); break
  fi
  sleep 0.01
done
sleep 0.2
after=$(wc -l <"$trace")

gui_pid=$(pgrep -P "$tracer" | head -n1)
during=$(sed -n "$((before + 1)),${after}p" "$trace" | grep -E ' (fsync|fdatasync)\(' || true)
echo "process $gui_pid (GUI thread id $gui_pid); flush calls while typing and until the file held it:"
if [ -n "$during" ]; then
  echo "$during" | awk '{print $1}' | sort | uniq -c | while read -r n tid; do
    role=writer; [ "$tid" = "$gui_pid" ] && role=GUI
    echo "  thread $tid ($role): $n"
  done
else
  echo "  none"
fi
gui_calls=$(echo "$during" | awk -v g="$gui_pid" '$1 == g' | grep -c . || true)
echo "GUI thread flushes while typing: $gui_calls"
if [ -n "$reached" ]; then
  echo "typed amount in $(basename "$conf") ${reached} ms after the last keystroke"
else
  echo "typed amount not in the settings file after 3 s"
fi
[ "$gui_calls" = 0 ] && [ -n "$reached" ] && [ "$reached" -lt 1000 ]
