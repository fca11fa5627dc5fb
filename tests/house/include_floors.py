#!/usr/bin/env python3
"""The house's floors, checked over the includes of every source file.

Each folder is a floor and may include only the floors below it (and
itself); a Qt-free floor includes no Qt header. Inside a folder, no two units
(a header and its source) include each other, however many steps the loop
takes. The table below is the one the README states; a change of the house
is a change of both.

    include_floors.py --root <source tree> [--also <file> <floor>]...

--also checks one more file as if it stood in that floor (the test that
shows the check fails when an include climbs a floor). Prints every fault
and exits 1 when there is one.
"""

import argparse
import os
import re
import sys

# Floor: (the floors it may include, whether it may include Qt).
FLOORS = {
    "core": ({"core"}, False),
    "res": ({"core", "res"}, False),
    "layer": ({"core", "res", "layer"}, False),
    "converter": ({"core", "res", "layer", "converter"}, False),
    "ui": ({"core", "res", "layer", "converter", "ui"}, False),
    "app/platform": ({"core", "res", "layer", "app/platform"}, True),
    "app/window": ({"core", "res", "layer", "converter", "ui", "app/platform", "app/window"}, True),
    "app/shell": ({"core", "res", "layer", "converter", "ui", "app/platform", "app/window",
                   "app/shell"}, True),
    "cli": ({"core", "res", "layer", "converter", "cli"}, False),
    "lib": ({"core", "converter", "lib"}, False),
    "extensions": ({"lib", "extensions"}, False),
}
# Never compiled: lupdate's marks of Qt's own texts.
SKIPPED = {"res/translations"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCES = (".h", ".cpp", ".c", ".cxx")


def floor_of(path):
    """The floor of a path relative to the root, None for a file in none."""
    for floor in sorted(FLOORS, key=len, reverse=True):
        if path == floor or path.startswith(floor + "/"):
            return floor
    return None


def includes(text):
    return [(kind, target) for kind, target in INCLUDE.findall(text)]


def check_file(path, floor, text, faults):
    allowed, qt = FLOORS[floor]
    for kind, target in includes(text):
        if kind == "<":
            if not qt and (target.startswith("Q") or target.startswith("qt")):
                faults.append(f"{path}: {floor}/ is Qt-free but includes <{target}>")
            continue
        target_floor = floor_of(target)
        if target_floor is None:
            continue  # generated headers, the build's own
        if target_floor not in allowed:
            faults.append(f"{path}: {floor}/ includes {target}, a floor it may not reach")


def unit_of(path):
    return os.path.splitext(path)[0]


def check_loops(units, faults):
    """units: unit -> set of units it includes, all in one folder."""
    state = {}
    stack = []

    def visit(unit):
        state[unit] = "open"
        stack.append(unit)
        for other in sorted(units.get(unit, ())):
            if state.get(other) == "open":
                loop = stack[stack.index(other):] + [other]
                faults.append("include loop: " + " -> ".join(loop))
            elif other not in state:
                visit(other)
        stack.pop()
        state[unit] = "done"

    for unit in sorted(units):
        if unit not in state:
            visit(unit)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--also", nargs=2, action="append", default=[],
                        metavar=("FILE", "FLOOR"))
    args = parser.parse_args()

    faults = []
    units_by_folder = {}
    checked = 0
    files = []
    for floor in FLOORS:
        top = os.path.join(args.root, floor)
        for folder, dirs, names in os.walk(top):
            rel_folder = os.path.relpath(folder, args.root)
            dirs[:] = [d for d in dirs
                       if os.path.join(rel_folder, d) not in SKIPPED and
                       floor_of(os.path.join(rel_folder, d)) == floor]
            for name in names:
                if name.endswith(SOURCES):
                    files.append((os.path.join(rel_folder, name), os.path.join(folder, name), floor))
    for rel, full, floor in files:
        with open(full, encoding="utf-8") as f:
            text = f.read()
        check_file(rel, floor, text, faults)
        checked += 1
        folder = os.path.dirname(rel)
        unit = unit_of(rel)
        deps = units_by_folder.setdefault(folder, {}).setdefault(unit, set())
        for kind, target in includes(text):
            if kind == '"' and os.path.dirname(target) == folder and unit_of(target) != unit:
                deps.add(unit_of(target))
    for full, floor in args.also:
        if floor not in FLOORS:
            parser.error(f"no floor {floor}")
        with open(full, encoding="utf-8") as f:
            check_file(full, floor, f.read(), faults)
        checked += 1
    for folder, units in sorted(units_by_folder.items()):
        check_loops(units, faults)

    for fault in faults:
        print(fault)
    print(f"{checked} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
