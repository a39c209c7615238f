#!/usr/bin/python3
"""Prints the figures of a benchmark run beside their budgets, and fails when one is over or missing."""

import argparse
import json
import sys
from pathlib import Path

MILLISECONDS_IN = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


def read_budgets(path):
    for line in path.read_text().splitlines():
        if words := line.split("#")[0].split():
            benchmark, figure, limit = words
            yield benchmark, figure, float(limit)


def read_figures(paths):
    """Each benchmark's counters, with the time of one iteration as "ms". A run that matched no benchmark
    leaves an empty file."""
    runs = [run for path in paths if (text := path.read_text()).strip() for run in json.loads(text)["benchmarks"]]
    return {run["name"]: {**run, "ms": run["real_time"] * MILLISECONDS_IN[run["time_unit"]]}
            for run in runs if not run.get("error_occurred")}


def figure_of(figures, benchmark, figure):
    """A counter, "ms", or "times:OTHER": how many times as long as the benchmark OTHER takes."""
    if figure.startswith("times:"):
        mine, other = figures.get(benchmark, {}).get("ms"), figures.get(figure[len("times:"):], {}).get("ms")
        return None if mine is None or not other else mine / other
    return figures.get(benchmark, {}).get(figure)


def beside(figures, benchmark, figure):
    """A percentile's median, where the run measured one, since the percentile alone hides a slow middle."""
    median = figures.get(benchmark, {}).get("median_ms") if figure == "p99_ms" else None
    return "" if median is None else f"median {median:.4g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("budgets", type=Path)
    parser.add_argument("results", type=Path, nargs="+")
    parser.add_argument("--partial", action="store_true", help="only some of the benchmarks were run")
    options = parser.parse_args()

    figures = read_figures(options.results)
    if not figures:
        sys.exit("No benchmark matched.")
    all_kept = True
    print(f"{'benchmark':36} {'figure':26} {'measured':>10} {'budget':>10}")
    for benchmark, figure, limit in read_budgets(options.budgets):
        if options.partial and benchmark not in figures:
            continue
        value = figure_of(figures, benchmark, figure)
        verdict = "MISSING" if value is None else "OVER" if value > limit else "ok"
        measured = "-" if value is None else f"{value:.4g}"
        line = f"{benchmark:36} {figure:26} {measured:>10} {limit:>10g}  {verdict:8}{beside(figures, benchmark, figure)}"
        print(line.rstrip())
        all_kept &= verdict == "ok"
    return 0 if all_kept else 1


if __name__ == "__main__":
    sys.exit(main())
