#!/usr/bin/env python3
"""Tarvex on a real Wayland compositor (headless sway), as a user meets it:

1. the window appears, focused, and draws without Mesa (shared-memory
   buffers), and typing reaches its fields;
2. the About box's home-page button starts the browser launcher with an
   activation token, and without the buffer choice the program made for
   itself;
3. a second start, while another workspace has the focus, asks the
   compositor to activate the first copy's window and ends: with the token
   its launcher handed it, or with one it asked the compositor for. Sway, by
   its default policy, marks a window urgent when it asks to come forward on
   a workspace out of sight. A token the compositor never issued activates
   nothing: the first copy uses the token it was handed, not one of its own.
   However many tokens and activations it asks for, the first copy binds the
   compositor's registry for them once: the compositor keeps every registry
   a client binds until it disconnects;
4. the window lies inside the output, also after the later currencies came
   while it shows (Shift+F10, then the entry's letter); the context menu of
   the lowest field (Shift+F10 there) is placed inside the output too: the
   popup's place, which the client asks the compositor for, added to the
   window's place; Escape closes only the menu; the currency chooser (F10,
   then its entry's letter) lies inside the output;
5. closing the window leaves the stored X11 position (WindowPosition1) as it
   was; the typed amount is stored as on X11.

The peak memory of the window is printed. Any step that cannot be carried out
(no sway, a compositor that does not start) fails the test: it never passes
by skipping.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_sway import SCREEN, HeadlessSway, SessionError  # noqa: E402

APP_ID = "org.example.tarvex"
# An X11 session's stored position; the Wayland session must not touch it.
X11_POSITION = "0,1,-1,-1,-1,-1,300,200,532,659"
# Libraries that only Qt's EGL buffer integration brings in.
GL_STACK = ("libLLVM", "libEGL_mesa", "libgallium", "_dri.so", "libglapi")


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, predicate, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def tarvex_view(session):
    views = [v for v in session.views() if v.get("app_id") == APP_ID]
    return views[0] if len(views) == 1 else None


def registries_bound(output_path):
    """How many registries the client has asked the compositor for so far."""
    with open(output_path, errors="replace") as output:
        return sum(".get_registry(" in line for line in output)


def read_settings(path):
    values = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                key, sep, value = line.strip().partition("=")
                if sep:
                    values[key] = value.strip('"')
    return values


def content_rect(view):
    """The window's own area on the output: (x, y, width, height)."""
    rect, inner = view["rect"], view.get("window_rect", {"x": 0, "y": 0})
    return (rect["x"] + inner["x"], rect["y"] + inner["y"],
            inner.get("width", rect["width"]), inner.get("height", rect["height"]))


def inside(what, box):
    x, y, width, height = box
    if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
        fail(f"{what} lies at {box}, past the edge of the {SCREEN[0]}x{SCREEN[1]} output")
    print(f"{what} inside the output: {box}")


def last_popup_request(output_path, after):
    """The last popup's size and anchor the client asked for, from its
    Wayland log past byte `after`: (x, y, width, height) relative to the
    window, or None."""
    size = anchor = None
    with open(output_path, errors="replace") as output:
        output.seek(after)
        for line in output:
            if "xdg_positioner@" not in line:
                continue
            numbers = [int(n) for n in line[line.index("(") + 1:line.rindex(")")].split(",")
                       if n.strip().lstrip("-").isdigit()]
            if ".set_size(" in line:
                size = numbers
            elif ".set_anchor_rect(" in line:
                anchor = numbers
    if size is None or anchor is None:
        return None
    return anchor[0], anchor[1], size[0], size[1]


def check_inside_output(session, first, output_path):
    view = tarvex_view(session)
    inside("the window", content_rect(view))
    # The lowest field: from the EUR field Shift+Tab passes the check box and
    # the value field to GRD. Its menu opens from the keyboard.
    for _ in range(3):
        session.run(["wtype", "-M", "shift", "-k", "Tab", "-m", "shift"], check=True, timeout=20)
    logged = os.path.getsize(output_path)
    session.run(["wtype", "-M", "shift", "-k", "F10", "-m", "shift"], check=True, timeout=20)
    popup = wait_for("the menu's popup", lambda: last_popup_request(output_path, logged))
    x, y, width, height = content_rect(tarvex_view(session))
    inside("the lowest field's menu", (x + popup[0], y + popup[1], popup[2], popup[3]))
    session.press("Escape")
    time.sleep(0.5)
    if first.poll() is not None or tarvex_view(session) is None:
        fail("Escape in the menu ended the program")
    # The later currencies while the window shows: the field's menu, "&Spätere ...".
    session.run(["wtype", "-M", "shift", "-k", "F10", "-m", "shift"], check=True, timeout=20)
    time.sleep(0.5)
    session.press("s")
    wait_for("the later currencies' rows",
             lambda: content_rect(tarvex_view(session))[3] > view["window_rect"]["height"]
             or content_rect(tarvex_view(session))[2] > view["window_rect"]["width"])
    time.sleep(0.5)
    inside("the window with 22 rows", content_rect(tarvex_view(session)))
    # The chooser from the converter's menu (F10, "Währun&gen auswählen...").
    session.press("F10")
    time.sleep(0.5)
    session.press("g")
    chooser = wait_for("the chooser", lambda: next(
        (v for v in session.views() if v.get("name") == "Währungen auswählen"), None))
    inside("the chooser", content_rect(chooser))
    session.press("Escape")
    wait_for("the chooser to close", lambda: len(session.views()) == 1)
    # Back to the EUR field for what follows.
    session.swaymsg(f"[app_id={APP_ID}]", "focus")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: sway_window_check.py TARVEX")
    try:
        session = HeadlessSway([sys.argv[1]])
        session.start()
        session.keep_keyboard()
    except (SessionError, OSError, subprocess.CalledProcessError) as error:
        fail(f"no Wayland session: {error}")
    try:
        check(session)
    finally:
        session.remove()
    print("PASS")


def check(session):
    program = session.programs[os.path.basename(sys.argv[1])]
    settings = os.path.join(session.home, ".config", "Pellmor", "tarvex.conf")
    os.makedirs(os.path.dirname(settings))
    with open(settings, "w") as out:
        out.write(f'[Einstellungen]\nWindowPosition1="{X11_POSITION}"\n')
    for path in (os.path.dirname(os.path.dirname(settings)), os.path.dirname(settings), settings):
        os.chown(path, session.uid, session.gid)
    log = os.path.join(session.home, "raise.log")
    # The browser launcher Qt finds first on the PATH: it records what it got.
    launcher_dir = os.path.join(session.root, "launcher")
    os.makedirs(launcher_dir)
    launched = os.path.join(session.home, "launched")
    with open(os.path.join(launcher_dir, "xdg-open"), "w") as out:
        out.write("#!/bin/sh\n"
                  f"echo \"$1 token=${{XDG_ACTIVATION_TOKEN-}} "
                  f"buffers=${{QT_WAYLAND_CLIENT_BUFFER_INTEGRATION-none}}\" > {launched}\n")
    os.chmod(os.path.join(launcher_dir, "xdg-open"), 0o755)
    os.chmod(launcher_dir, 0o755)
    env = {"QT_QPA_PLATFORM": "wayland", "TARVEX_TEST_LOG": log, "LANG": "de_DE.UTF-8",
           "PATH": launcher_dir + ":" + session.base_env()["PATH"]}

    # 1. The window appears and has the focus; no GL stack is loaded.
    # Its output goes to a file: a pipe nobody reads could fill and stall it.
    # The client's Wayland requests are logged there too, to count registries.
    output_path = os.path.join(session.root, "first.txt")
    with open(output_path, "w") as output:
        first = session.popen([program], env=dict(env, WAYLAND_DEBUG="client"), stdout=output,
                              stderr=subprocess.STDOUT)
    view = wait_for("the window to appear",
                    lambda: first.poll() is None and tarvex_view(session) or first.poll() is not None)
    if first.poll() is not None:
        with open(output_path) as output:
            fail("the first copy ended at once:\n" + output.read())
    if view.get("name") != "Tarvex":
        fail(f"the window's title is {view.get('name')!r}")
    wait_for("the window to have the focus", lambda: (tarvex_view(session) or {}).get("focused"))
    pid = view["pid"]
    registries_at_start = registries_bound(output_path)
    with open(f"/proc/{pid}/maps") as maps:
        gl = sorted({line.split()[-1] for line in maps if any(n in line for n in GL_STACK)})
    if gl:
        fail("the window loaded the GL stack: " + ", ".join(gl))

    # Typing goes through the compositor's virtual keyboard into the EUR field.
    session.type_text("100")

    # 4. The window and the lowest field's menu inside the output.
    check_inside_output(session, first, output_path)

    # 2. F1 opens the About box with the focus on OK; Tab and space press
    # the home-page button, which opens the page and closes the box.
    session.press("F1")
    wait_for("the About box", lambda: len(session.views()) == 2)
    session.press("Tab", "space")
    wait_for("the browser launcher", lambda: os.path.exists(launched) and os.path.getsize(launched))
    with open(launched) as lines:
        url, *rest = lines.read().split()
    words = dict(w.partition("=")[::2] for w in rest)
    if not url.startswith("http"):
        fail(f"the browser launcher was asked for {url!r}")
    if not words.get("token"):
        fail("the browser launcher got no activation token")
    if words.get("buffers") != "none":
        fail(f"the browser launcher got the buffer choice {words.get('buffers')!r}")
    wait_for("the About box to close", lambda: len(session.views()) == 1)

    # 3. Second starts while another workspace has the focus: without a
    # launcher's token, with the one the About box's button made (as a
    # launcher's token, it carries the user's key press), and with a token
    # the compositor never issued.
    # Each time the first copy activates with the token that came: the
    # launcher's, or the one the second copy asked the compositor for.
    used = "activated with the second copy's token"
    cases = [
        ("without a token", {}, "urgent"),
        ("with a launcher's token", {"XDG_ACTIVATION_TOKEN": words["token"]}, "urgent"),
        ("with a forged token", {"XDG_ACTIVATION_TOKEN": "never-issued"}, None),
    ]
    for name, extra, expected in cases:
        session.swaymsg("workspace", "2")
        wait_for("the window to lose the focus",
                 lambda: not (tarvex_view(session) or {"focused": True})["focused"])
        if os.path.exists(log):
            os.remove(log)
        second = session.run([program], env=dict(env, **extra), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=20)
        if second.returncode != 0:
            fail(f"{name}: the second copy exited with {second.returncode}:\n{second.stdout}")
        if expected:
            wait_for(f"{name}: the first window to be {expected}",
                     lambda: (lambda v: v and v[expected])(tarvex_view(session)))
        else:
            # Nothing is to happen: give the compositor time to do it anyway.
            time.sleep(1.5)
            view = tarvex_view(session)
            if view is None or view["focused"] or view["urgent"]:
                fail(f"{name}: the window is {view!r}")
        with open(log) as lines:
            said = lines.read().splitlines()
        if said != [used]:
            fail(f"{name}: the first copy's log says {said!r}")
        if len([v for v in session.views() if v.get("app_id") == APP_ID]) != 1:
            fail(f"{name}: the second copy opened a window of its own")
        print(f"second start {name}: {expected or 'left alone'}")
        # Back on its workspace the window is focused and no longer urgent.
        session.swaymsg("workspace", "1")
        wait_for("the window to be focused again",
                 lambda: (lambda v: v and v["focused"] and not v["urgent"])(tarvex_view(session)))

    # The About box's token and the three activations: one registry between them.
    more = registries_bound(output_path) - registries_at_start
    if more > 1:
        fail(f"the first copy bound {more} more registries for its tokens and activations")

    with open(f"/proc/{pid}/status") as status:
        peak = next(line.split()[1] for line in status if line.startswith("VmHWM"))

    # 5. Closing as the compositor's close does: the stored position stays.
    session.swaymsg(f"[app_id={APP_ID}]", "kill")
    try:
        first.wait(timeout=15)
    except subprocess.TimeoutExpired:
        first.kill()
        fail("the window did not close")
    stored = read_settings(settings)
    if stored.get("WindowPosition1") != X11_POSITION:
        fail(f"WindowPosition1 became {stored.get('WindowPosition1')!r}")
    if stored.get("Betrag") != "100" or stored.get("ID") != "1000":
        fail(f"typing did not reach the EUR field: Betrag={stored.get('Betrag')!r} "
             f"ID={stored.get('ID')!r}")
    print(f"peak RSS of the window: {int(peak) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
