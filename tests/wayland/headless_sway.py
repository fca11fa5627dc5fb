"""A headless sway session for the Wayland window test and the start-up
benchmark, run as an unprivileged user (sway refuses root, and CI runs as
root): the test user of tests/support/test_user.py. Everything the session
needs (its runtime folder, a home, the program under test with the modules
and catalogs it loads, copied so that a build folder only root may enter does
not matter) lives in one temporary folder that the session's user can read.

The compositor draws nothing (headless backend, pixman renderer) and has no
input devices; programs that need a keyboard get one from wtype's virtual
keyboard (KeepKeyboard), which must stay for the whole session: Qt ends badly
when the seat's last keyboard goes while a window is open.
"""

import glob
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from test_user import as_user, test_user  # noqa: E402

SCREEN = (1280, 800)


class SessionError(RuntimeError):
    """The compositor or a tool it needs is not there; the caller fails loudly."""


def need_tools(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise SessionError("missing on this machine: " + " ".join(missing) +
                           " (scripts/install-deps.sh installs them)")


class HeadlessSway:
    def __init__(self, programs=(), config_lines=()):
        need_tools("sway", "swaymsg", "setpriv")
        self.uid, self.gid, self.user = test_user()
        self.root = tempfile.mkdtemp(prefix="tarvex-sway-")
        os.chmod(self.root, 0o755)
        self.runtime = os.path.join(self.root, "runtime")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.home, mode=0o700)
        for folder in (self.runtime, self.home):
            os.chown(folder, self.uid, self.gid)
        self.programs = {}
        for path in programs:
            bin_dir = os.path.join(self.root, "bin")
            os.makedirs(bin_dir, mode=0o755, exist_ok=True)
            copy = os.path.join(bin_dir, os.path.basename(path))
            shutil.copy(path, copy)
            os.chmod(copy, 0o755)
            self.programs[os.path.basename(path)] = copy
            self._copy_program_files(os.path.dirname(os.path.abspath(path)))
        config = os.path.join(self.root, "config")
        with open(config, "w") as out:
            out.write(f"output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]}\n")
            for line in config_lines:
                out.write(line + "\n")
        os.chmod(config, 0o644)
        self.sanitizer_env = self._sanitizer_env()
        self.log_path = os.path.join(self.root, "sway.log")
        self.sway = None
        self.socket = None
        self.keyboard = None
        self._config = config

    def _copy_program_files(self, program_dir):
        """What the program loads from beside its bin/ (its modules under
        lib/tarvex, in whichever library folder the build uses, and the
        window's catalogs under share/tarvex/translations), copied to the same
        place beside the copy's bin/, where the copy looks for them."""
        parent = os.path.dirname(program_dir)
        for pattern in ("lib*/tarvex", "lib/*/tarvex", "share/tarvex/translations"):
            for folder in glob.glob(os.path.join(parent, pattern)):
                if not os.path.isdir(folder):
                    continue
                target = os.path.join(self.root, os.path.relpath(folder, parent))
                shutil.copytree(folder, target, dirs_exist_ok=True)
        for top in ("lib", "share"):
            for here, _dirs, files in os.walk(os.path.join(self.root, top)):
                os.chmod(here, 0o755)
                for name in files:
                    os.chmod(os.path.join(here, name), 0o755)

    def _sanitizer_env(self):
        """The sanitizer settings of a sanitized build's test run, passed on to
        the programs; a suppressions file is copied where the user can read it."""
        env = {}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            value = os.environ.get(name)
            if not value:
                continue
            options = []
            for option in value.split(":"):
                key, sep, path = option.partition("=")
                if key == "suppressions" and sep and os.path.exists(path):
                    copy = os.path.join(self.root, f"{name.lower()}.supp")
                    shutil.copy(path, copy)
                    os.chmod(copy, 0o644)
                    option = f"suppressions={copy}"
                options.append(option)
            env[name] = ":".join(options)
        return env

    def base_env(self):
        env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "LANG": os.environ.get("LANG", "C.UTF-8"),
        }
        env.update(self.sanitizer_env)
        if self.socket:
            env["WAYLAND_DISPLAY"] = self.socket
            env["SWAYSOCK"] = self.ipc
        return env

    def as_user(self, command):
        return as_user(self.uid, self.gid, command)

    def start(self, timeout=15):
        env = dict(self.base_env(), WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        log = open(self.log_path, "w")
        self.sway = subprocess.Popen(self.as_user(["sway", "-c", self._config]), env=env,
                                     stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.sway.poll() is not None:
                break
            names = os.listdir(self.runtime)
            sockets = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipcs = [n for n in names if n.startswith("sway-ipc.")]
            if sockets and ipcs:
                self.socket = sockets[0]
                self.ipc = os.path.join(self.runtime, ipcs[0])
                if self.swaymsg("-t", "get_version", check=False).returncode == 0:
                    return
            time.sleep(0.05)
        self.stop()
        with open(self.log_path) as lines:
            tail = lines.read()[-3000:]
        raise SessionError("sway did not start:\n" + tail)

    def run(self, command, env=None, **kwargs):
        return subprocess.run(self.as_user(command), env=dict(self.base_env(), **(env or {})),
                              **kwargs)

    def popen(self, command, env=None, **kwargs):
        return subprocess.Popen(self.as_user(command), env=dict(self.base_env(), **(env or {})),
                                **kwargs)

    def swaymsg(self, *args, check=True):
        return self.run(["swaymsg"] + list(args), stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE, text=True, check=check)

    def views(self):
        """Every window of the session: dicts with app_id, name, pid, focused, urgent, rect."""
        tree = json.loads(self.swaymsg("-t", "get_tree").stdout)
        found = []

        def walk(node):
            if node.get("pid") and node.get("type") in ("con", "floating_con"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def keep_keyboard(self):
        """A virtual keyboard that stays until stop(): wtype sleeping."""
        need_tools("wtype")
        self.keyboard = self.popen(["wtype", "-s", "3600000"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

    def type_text(self, text):
        need_tools("wtype")
        self.run(["wtype", text], check=True, timeout=20)

    def press(self, *keys):
        """Presses and releases each named key (xkb names: F1, Tab, space) in turn."""
        need_tools("wtype")
        command = ["wtype"]
        for key in keys:
            command += ["-k", key]
        self.run(command, check=True, timeout=20)

    def stop(self):
        for process in (self.keyboard, self.sway):
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.keyboard = None
        self.sway = None

    def remove(self):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)
