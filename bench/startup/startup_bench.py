#!/usr/bin/env python3
"""Start-up time to the first visible window, and peak memory, of Tarvex
beside a floor program, measured the same way in the same run.

The floor is a bare Qt dialog with thirteen labelled line edits and nothing
else (floor_dialog.cpp): what Tarvex takes beyond it is what Tarvex adds. The
targets are start-up at most 1.10 times the floor's and peak memory at most
the floor's plus 1.5 MiB. The two are started alternately, round after round,
in the order A B B A, so that a busy moment of a shared machine hits both
alike; medians are compared. Two desktop calculators can be measured in the
same rounds with --peers.

Each program is started several times on a private Xvfb display with fresh
settings and runtime folders. The time runs from the start of the process to
the first mapped window with the program's title (polled with xdotool); the
peak resident set size is what /usr/bin/time -v reports for the program after
it has shown its window for a moment and been ended. Medians are printed.

The moment of showing is taken from the X server's own MapNotify events on
the root window (xev), so polling costs the programs nothing; a run counts
only when a window with the program's title is up afterwards (xdotool).

The same two programs are then measured under Wayland, on a headless sway
run as an unprivileged user (tests/wayland/headless_sway.py): the time runs
to the compositor's "new window" event, which it sends when the window's
first frame arrives, and the peak RSS is /usr/bin/time's again. Tarvex
chooses shared-memory buffers there; the floor runs as Qt starts any program,
with its default EGL buffers, and once more with shared memory. The target
is Tarvex's peak under Wayland at most 1.10 times its peak under X11.

The tools (and with --peers the peers) are installed with apt-get when they
are missing; sway comes from scripts/install-deps.sh.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PEERS = [
    # (label, command, title pattern for xdotool --name)
    ("galculator", ["galculator"], "^galculator$"),
    ("speedcrunch", ["speedcrunch"], "^SpeedCrunch$"),
]
TOOLS = {"xdotool": "xdotool", "xwininfo": "x11-utils", "xev": "x11-utils", "Xvfb": "xvfb",
         "stdbuf": "coreutils", "pgrep": "procps"}
PEER_PACKAGES = {"galculator": "galculator", "speedcrunch": "speedcrunch"}

# What the design allows Tarvex over the floor.
MAX_TIME_RATIO = 1.10
MAX_RSS_EXTRA_MIB = 1.5
# What Wayland may cost over X11 in peak memory.
MAX_WAYLAND_RSS_RATIO = 1.10

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "wayland"))


def ensure_tools(peers):
    wanted = dict(TOOLS, **(PEER_PACKAGES if peers else {}))
    missing = sorted({pkg for tool, pkg in wanted.items() if shutil.which(tool) is None})
    if not os.path.exists("/usr/bin/time"):
        missing.append("time")
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("installing:", " ".join(missing), file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                   check=True, env=env)


def start_display():
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten",
                                   "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = f":{number}"
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if subprocess.run(["xwininfo", "-root", "-display", display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return server, display
            time.sleep(0.05)
        server.kill()
    sys.exit("no Xvfb display could be started")


def window_shown(display, pattern):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                            env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    return result.returncode == 0 and result.stdout.strip() != b""


def measure_once(command, pattern, display, settle, timeout):
    """Returns (seconds to the first mapped window or None, peak RSS in KiB or None)."""
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        report = os.path.join(home, "time.txt")
        watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                   env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        mapped = threading.Event()
        mapped_at = []

        def watch():
            # "MapNotify event, ..." is followed by a line that ends "override NO"
            # for an ordinary top-level window (menus and tips are override YES).
            in_map = False
            for line in watcher.stdout:
                if line.startswith("MapNotify"):
                    in_map = True
                elif in_map and "override NO" in line and not mapped_at:
                    mapped_at.append(time.monotonic())
                    mapped.set()
                elif not line.startswith(" "):
                    in_map = False

        reader = threading.Thread(target=watch, daemon=True)
        reader.start()
        time.sleep(0.3)
        begin = time.monotonic()
        process = subprocess.Popen(["/usr/bin/time", "-v", "-o", report] + command, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped.wait(timeout)
        shown = None
        if mapped_at:
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and process.poll() is None:
                if window_shown(display, pattern):
                    shown = mapped_at[0] - begin
                    break
                time.sleep(0.05)
        time.sleep(settle)
        # End the program itself, not /usr/bin/time, so time still reports.
        children = subprocess.run(["pgrep", "-P", str(process.pid)], stdout=subprocess.PIPE,
                                  text=True).stdout.split()
        for pid in children:
            os.kill(int(pid), signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            for pid in children:
                os.kill(int(pid), signal.SIGKILL)
            process.wait()
        watcher.terminate()
        watcher.wait()
        rss_kib = None
        with open(report) as lines:
            for line in lines:
                if "Maximum resident set size" in line:
                    rss_kib = int(line.rsplit(":", 1)[1])
        return shown, rss_kib


def descendants(pid):
    found = []
    pending = [str(pid)]
    while pending:
        children = subprocess.run(["pgrep", "-P", pending.pop()], stdout=subprocess.PIPE,
                                  text=True).stdout.split()
        found += children
        pending += children
    return found


def measure_wayland_once(session, program, extra_env, settle, timeout):
    """Like measure_once, on the sway session: (seconds to the first frame, peak RSS KiB)."""
    report = os.path.join(session.home, "time.txt")
    if os.path.exists(report):
        os.remove(report)
    config = os.path.join(session.home, ".config")
    shutil.rmtree(config, ignore_errors=True)
    watcher = session.popen(["swaymsg", "-r", "-m", "-t", "subscribe", '["window"]'],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    shown_at = []
    seen = threading.Event()

    def watch():
        for line in watcher.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                continue
            # One program runs at a time; its window has no title yet when it maps.
            if event.get("change") == "new":
                shown_at.append(time.monotonic())
                seen.set()
                return

    reader = threading.Thread(target=watch, daemon=True)
    reader.start()
    time.sleep(0.3)
    env = dict({"QT_QPA_PLATFORM": "wayland"}, **extra_env)
    begin = time.monotonic()
    process = session.popen(["/usr/bin/time", "-v", "-o", report, program], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen.wait(timeout)
    time.sleep(settle)
    # End the program itself, not /usr/bin/time (nor setpriv before it under root).
    children = [pid for pid in descendants(process.pid)
                if os.path.basename(os.readlink(f"/proc/{pid}/exe")) == os.path.basename(program)]
    for pid in children:
        os.kill(int(pid), signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        for pid in children:
            os.kill(int(pid), signal.SIGKILL)
        process.wait()
    watcher.terminate()
    watcher.wait()
    rss_kib = None
    if os.path.exists(report):
        with open(report) as lines:
            for line in lines:
                if "Maximum resident set size" in line:
                    rss_kib = int(line.rsplit(":", 1)[1])
    return (shown_at[0] - begin if shown_at else None), rss_kib


def measure_wayland(tarvex, floor, runs, settle, timeout):
    """Medians under headless sway: {label: (ms, MiB)}; None when sway cannot run here."""
    from headless_sway import HeadlessSway, SessionError
    try:
        session = HeadlessSway([tarvex, floor])
        session.start()
        session.keep_keyboard()
    except (SessionError, OSError, subprocess.CalledProcessError) as error:
        print(f"Wayland not measured: {error}")
        return None
    programs = [
        ("tarvex", session.programs[os.path.basename(tarvex)], {}),
        ("floor", session.programs[os.path.basename(floor)], {}),
        ("floor shm", session.programs[os.path.basename(floor)],
         {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "shm"}),
    ]
    results = {label: ([], []) for label, _, _ in programs}
    try:
        for label, program, extra in programs:
            measure_wayland_once(session, program, extra, 0.1, timeout)
        for round_number in range(runs):
            order = programs if round_number % 2 == 0 else list(reversed(programs))
            for label, program, extra in order:
                shown, rss = measure_wayland_once(session, program, extra, settle, timeout)
                if shown is not None:
                    results[label][0].append(shown * 1000.0)
                if rss is not None:
                    results[label][1].append(rss / 1024.0)
    finally:
        session.remove()
    return {label: (statistics.median(times) if times else None,
                    statistics.median(rss) if rss else None, len(times))
            for label, (times, rss) in results.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tarvex", required=True, help="path of the tarvex program")
    parser.add_argument("--floor", required=True, help="path of the floor program")
    parser.add_argument("--peers", action="store_true",
                        help="measure galculator and speedcrunch in the same rounds")
    parser.add_argument("--runs", type=int, default=30, help="rounds; each starts every program once")
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds a window stays up after it is shown")
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--no-wayland", action="store_true",
                        help="leave out the runs under headless sway")
    args = parser.parse_args()

    ensure_tools(args.peers)
    server, display = start_display()
    programs = [("tarvex", [os.path.abspath(args.tarvex)], "^Tarvex$"),
                ("floor", [os.path.abspath(args.floor)], "^Floor$")]
    if args.peers:
        programs += PEERS
    results = {label: ([], []) for label, _, _ in programs}
    try:
        # One warm-up each, so every program starts with the same cache state.
        for label, command, pattern in programs:
            measure_once(command, pattern, display, 0.1, args.timeout)
        # Interleaved rounds, every other one in reverse order, so neither a
        # slow moment of the machine nor the position in a round favours one.
        for round_number in range(args.runs):
            order = programs if round_number % 2 == 0 else list(reversed(programs))
            for label, command, pattern in order:
                shown, rss = measure_once(command, pattern, display, args.settle, args.timeout)
                if shown is not None:
                    results[label][0].append(shown * 1000.0)
                if rss is not None:
                    results[label][1].append(rss / 1024.0)
    finally:
        server.terminate()
        server.wait()

    medians = {}
    print(f"Start-up to the first visible window on Xvfb, and peak RSS; medians of {args.runs} "
          "interleaved rounds")
    print(f"{'program':<14}{'window (ms)':>14}{'peak RSS (MiB)':>17}{'runs shown':>12}")
    for label, _, _ in programs:
        times, rss = results[label]
        medians[label] = (statistics.median(times) if times else None,
                          statistics.median(rss) if rss else None)
        median_time = f"{medians[label][0]:.1f}" if times else "n/a"
        median_rss = f"{medians[label][1]:.1f}" if rss else "n/a"
        print(f"{label:<14}{median_time:>14}{median_rss:>17}{len(times):>12}")

    (tarvex_time, tarvex_rss), (floor_time, floor_rss) = medians["tarvex"], medians["floor"]
    if None in (tarvex_time, tarvex_rss, floor_time, floor_rss):
        sys.exit("a program never showed its window")
    ratio = tarvex_time / floor_time
    extra = tarvex_rss - floor_rss
    print(f"tarvex / floor start-up: {ratio:.2f}x (target at most {MAX_TIME_RATIO:.2f}x): "
          f"{'met' if ratio <= MAX_TIME_RATIO else 'MISSED'}")
    print(f"tarvex - floor peak RSS: {extra:+.2f} MiB (target at most +{MAX_RSS_EXTRA_MIB:.1f} "
          f"MiB): {'met' if extra <= MAX_RSS_EXTRA_MIB else 'MISSED'}")
    if args.no_wayland:
        return

    wayland = measure_wayland(os.path.abspath(args.tarvex), os.path.abspath(args.floor), args.runs,
                              args.settle, args.timeout)
    if wayland is None:
        return
    print()
    print(f"Start-up to the first frame under headless sway, and peak RSS; medians of {args.runs} "
          "interleaved rounds")
    print(f"{'program':<14}{'frame (ms)':>14}{'peak RSS (MiB)':>17}{'runs shown':>12}")
    for label, (median_time, median_rss, shown) in wayland.items():
        time_text = f"{median_time:.1f}" if median_time is not None else "n/a"
        rss_text = f"{median_rss:.1f}" if median_rss is not None else "n/a"
        print(f"{label:<14}{time_text:>14}{rss_text:>17}{shown:>12}")
    wayland_rss = wayland["tarvex"][1]
    if wayland_rss is None:
        sys.exit("tarvex never showed its window under Wayland")
    ratio = wayland_rss / tarvex_rss
    print(f"tarvex peak RSS Wayland / X11: {ratio:.2f}x (target at most "
          f"{MAX_WAYLAND_RSS_RATIO:.2f}x): {'met' if ratio <= MAX_WAYLAND_RSS_RATIO else 'MISSED'}")


if __name__ == "__main__":
    main()
