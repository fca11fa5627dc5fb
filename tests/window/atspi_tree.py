"""Reads the running tarvex window's accessible tree over AT-SPI and checks
what a screen reader would say: the thirteen amount fields named by their
currency (German texts), the scroll bar and its arrows, the logo link, and no
flag pictures. Then presses the arrow "eine Dezimalstelle mehr" through AT-SPI
and checks that the scroll bar announces its new value. Exits 1 with the tree
it found when anything is missing."""

import sys
import time

import pyatspi
from gi.repository import GLib

AMOUNT_FIELDS = [
    "Euro (EUR)", "Deutsche Mark (DEM)", "Belgischer Franc (BEF)", "Spanische Peseta (ESP)",
    "Französischer Franc (FRF)", "Irisches Pfund (IEP)", "Italienische Lira (ITL)",
    "Luxemburgischer Franc (LUF)", "Niederländischer Gulden (NLG)",
    "Österreichischer Schilling (ATS)", "Portugiesischer Escudo (PTE)",
    "Finnische Mark (FIM)", "Griechische Drachme (GRD)",
]
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node.getRole(), node.name or ""))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find_window(timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                # The window is there once its fields are.
                if window is not None and window.name == "Tarvex" and window.childCount > 13:
                    return window
        time.sleep(0.25)
    return None


def find(node, role, name):
    if node.getRole() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def press_more_and_listen(window):
    """Presses the right arrow; returns the scroll bar's value events and its
    value and text afterwards."""
    bar = find(window, pyatspi.ROLE_SCROLL_BAR, "Dezimalstellen")
    arrow = find(window, pyatspi.ROLE_PUSH_BUTTON, "eine Dezimalstelle mehr")
    if bar is None or arrow is None:
        return None
    events = []

    def on_value(event):
        if event.source is not None and event.source.name == "Dezimalstellen":
            events.append(event.source.queryValue().currentValue)

    def press():
        action = arrow.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
        return False

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    GLib.timeout_add(500, press)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
    return events, bar.queryValue().currentValue


def main():
    window = find_window()
    if window is None:
        print("no accessible window 'Tarvex' appeared on the AT-SPI bus", file=sys.stderr)
        return 1
    tree = walk(window)
    fields = [name for _, role, name in tree if role in TEXT_ROLES]
    names = {name for _, _, name in tree}
    problems = []
    for expected in AMOUNT_FIELDS:
        if expected not in fields:
            problems.append("no text field named %r" % expected)
    if "Wert der Eingabe (EUR)" not in fields and "Wert der Eingabe" not in fields:
        problems.append("the value field is not named")
    scroll_bars = [name for _, role, name in tree if role == pyatspi.ROLE_SCROLL_BAR]
    if scroll_bars != ["Dezimalstellen"]:
        problems.append("scroll bars: %r" % scroll_bars)
    for expected in ("eine Dezimalstelle weniger", "eine Dezimalstelle mehr", "Homepage öffnen",
                     "Runden nach (EG) 1103/97"):
        if expected not in names:
            problems.append("nothing named %r" % expected)
    # The value field is read-only, the amount fields are not: a screen
    # reader tells the user which one takes typing. (Qt 6.4 also marks every
    # line edit "editable", read-only or not; "read only" is what decides.)
    value = find(window, pyatspi.ROLE_TEXT, "Wert der Eingabe") or \
        find(window, pyatspi.ROLE_ENTRY, "Wert der Eingabe")
    dem = find(window, pyatspi.ROLE_TEXT, "Deutsche Mark (DEM)") or \
        find(window, pyatspi.ROLE_ENTRY, "Deutsche Mark (DEM)")
    if value is not None:
        states = value.getState()
        if not states.contains(pyatspi.STATE_READ_ONLY):
            problems.append("the value field does not report itself read-only: %r"
                            % [str(s) for s in states.getStates()])
    if dem is not None:
        states = dem.getState()
        if states.contains(pyatspi.STATE_READ_ONLY) or not states.contains(pyatspi.STATE_EDITABLE):
            problems.append("an amount field is not reported editable: %r"
                            % [str(s) for s in states.getStates()])
    images = [name for _, role, name in tree if role == pyatspi.ROLE_IMAGE]
    if images:
        problems.append("%d pictures are announced" % len(images))
    if not problems:
        result = press_more_and_listen(window)
        if result is None:
            problems.append("no scroll bar or arrow to press")
        else:
            events, value = result
            if value != 3.0:
                problems.append("after pressing the arrow the places are %r, not 3" % value)
            if 3.0 not in events:
                problems.append("no value change of the scroll bar was announced: %r" % events)
    if problems:
        for depth, role, name in tree:
            print("%s%s %r" % ("  " * depth, pyatspi.Role(role).value_name
                                if hasattr(pyatspi.Role(role), "value_name") else role, name),
                  file=sys.stderr)
        for p in problems:
            print("FAIL: " + p, file=sys.stderr)
        return 1
    print("AT-SPI: %d amount fields named by currency, %d nodes in the window; the arrow "
          "raised the places to 3 and the change was announced" % (len(AMOUNT_FIELDS), len(tree)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
