#!/usr/bin/env python3
"""tarvex-convert --csv beside the least a converter of the same ledger costs.

In one run, on one ledger (make_ledger.py: a million rows, de_DE, DEM in the
third column), interleaved round by round so that the machine's load falls
on every job alike:

  floor              csv_floor (floor_convert.cpp, not the product)
  doubles, exact     tarvex-convert --csv --column Betrag --from DEM --to EUR
                     -l de_DE --jobs 1, with --doubles and with -x (the default)
  ... --total        the same with the total record
  ... --working      the same with the working written to /dev/null

Each job's CPU time (user + system of that one child) is the median of the
rounds; it is printed per million rows and as a ratio to the floor's, with
the job's peak resident memory. The --total and --working jobs also show
their ratio to the plain run of their arithmetic beside its target (the
total at most 1.1 times the plain run, the working at most 2 times) and
whether the run met it. Before timing, the floor's output and
tarvex-convert -x's are compared byte for byte: the floor computes the same
conversion. A benchmark, never a test: it fails only when a program does.

  floor_bench.py --convert PATH --floor PATH [--rows N] [--rounds N] [--ledger FILE]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

from measure import run

HERE = os.path.dirname(os.path.abspath(__file__))
COLUMN = 3  # Betrag

# What the total and the working may cost, as a ratio to the plain run.
TOTAL_TARGET = 1.1
WORKING_TARGET = 2.0

# Each job's name, its arithmetic's plain job, tarvex-convert's options
# (None: the floor) and the target of its ratio to that plain job.
JOBS = [
    ("floor", None, None, None),
    ("doubles", None, ["--doubles"], None),
    ("exact", None, ["-x"], None),
    ("doubles --total", "doubles", ["--doubles", "--total"], TOTAL_TARGET),
    ("exact --total", "exact", ["-x", "--total"], TOTAL_TARGET),
    ("doubles --working", "doubles", ["--doubles", "--working", "/dev/null"], WORKING_TARGET),
    ("exact --working", "exact", ["-x", "--working", "/dev/null"], WORKING_TARGET),
]


def command(args, job_options, ledger):
    if job_options is None:
        return [args.floor, str(COLUMN), ledger]
    # On one core: the CPU a row costs (bench_csv_jobs measures --jobs).
    return [args.convert, "--csv", "--column", "Betrag", "--from", "DEM", "--to", "EUR",
            "-l", "de_DE", "--jobs", "1"] + job_options + [ledger]


def same_output(args, ledger, workdir):
    outputs = []
    for options in (None, ["-x"]):
        path = os.path.join(workdir, "floor.out" if options is None else "tarvex.out")
        with open(path, "wb") as out:
            run(command(args, options, ledger), stdout=out)
        with open(path, "rb") as out:
            outputs.append(out.read())
    return outputs[0] == outputs[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, help="tarvex-convert")
    parser.add_argument("--floor", required=True, help="csv_floor")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--ledger", help="a ledger from make_ledger.py (default: one is made)")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="tarvex-csv-floor-") as workdir:
        ledger = args.ledger
        if ledger is None:
            ledger = os.path.join(workdir, "ledger.csv")
            subprocess.run([sys.executable, os.path.join(HERE, "make_ledger.py"),
                            "--rows", str(args.rows), ledger], check=True)
        if not same_output(args, ledger, workdir):
            sys.exit("the floor and tarvex-convert -x do not write the same bytes")

        cpu = {name: [] for name, _, _, _ in JOBS}
        peak = {name: 0 for name, _, _, _ in JOBS}
        for _ in range(args.rounds):
            for name, _, options, _ in JOBS:
                _, seconds, kib = run(command(args, options, ledger))
                cpu[name].append(seconds)
                peak[name] = max(peak[name], kib)

    median = {name: statistics.median(times) for name, times in cpu.items()}
    per_million = 1_000_000 / args.rows
    floor = median["floor"]
    print("%d rows, %s, medians of %d rounds" % (args.rows, ledger if args.ledger else
                                                  "make_ledger.py", args.rounds))
    print("%-20s %14s %10s %12s %12s %10s" % ("job", "CPU-s / 1M", "x floor", "x its plain",
                                              "target", "peak MiB"))
    for name, plain, _, target in JOBS:
        ratio = median[name] / median[plain] if plain else None
        verdict = ""
        if target is not None:
            verdict = "<= %.1f %s" % (target, "met" if ratio <= target else "over")
        print("%-20s %14.3f %10.1f %12s %12s %10.1f" % (
            name, median[name] * per_million, median[name] / floor,
            "%.2f" % ratio if plain else "", verdict, peak[name] / 1024))


if __name__ == "__main__":
    main()
