#!/usr/bin/python3
"""Bakes the sources in assets/ into the files that the game reads, and only what has changed.

job.py says how to add a step.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import fcntl
import graphlib
import importlib
import os
import traceback
from pathlib import Path

from job import ROOT, BakeError, Output
from stamps import Stamps, fingerprint


def find_steps():
    """The step modules, each after those that it reads from."""
    sources = sorted(Path(__file__).resolve().parent.glob("*.py"))
    names = [source.stem for source in sources if "\ndef jobs(" in source.read_text()]
    steps = {name: importlib.import_module(name) for name in names}
    needs = {name: getattr(step, "AFTER", ()) for name, step in steps.items()}
    order = graphlib.TopologicalSorter(needs).static_order()
    return [steps[name] for name in order if name in steps]


def describe(error):
    """One line for an error, with the last place in our own sources that it came through."""
    if isinstance(error, BakeError):
        return str(error)
    frames = traceback.extract_tb(error.__traceback__)
    ours = [frame for frame in frames if Path(frame.filename).is_relative_to(ROOT)]
    place = f"{Path(ours[-1].filename).relative_to(ROOT)}:{ours[-1].lineno}: " if ours else ""
    return f"{place}{type(error).__name__}: {error}"


def run_job(job, baked):
    """Returns the files that the job wrote, and its error or None."""
    output = Output(baked)
    try:
        job.function(output, *job.arguments)
    except Exception as error:
        remove(baked, output.written)
        return set(), describe(error)
    return output.written, None


def run_jobs(jobs, baked):
    if len(jobs) <= 1:
        return [run_job(job, baked) for job in jobs]
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(min(len(jobs), os.cpu_count() or 1)) as pool:
        return list(pool.map(run_job, jobs, [baked] * len(jobs)))


def remove(baked, names):
    for name in names:
        (baked / name).unlink(missing_ok=True)


def key_prefix(step):
    return step.__name__ + ": "


def bake_step(step, baked, stamps):
    """Brings one step's outputs up to date and returns its errors."""
    prefix = key_prefix(step)
    jobs = {prefix + job.name: job for job in step.jobs(baked)}
    inputs = {key: fingerprint([step.__file__, *job.inputs]) for key, job in jobs.items()}
    due = [key for key in jobs if not stamps.is_fresh(key, inputs[key])]
    gone = [key for key in stamps.keys() if key.startswith(prefix) and key not in jobs]

    # The stamps go first, so that an interrupted job cannot pass for a finished one.
    earlier_outputs = stamps.outputs()
    for key in due + gone:
        stamps.forget(key)
    stamps.save()

    errors = []
    for key, (written, error) in zip(due, run_jobs([jobs[key] for key in due], baked)):
        if error:
            errors.append(f"{key}: {error}")
        else:
            stamps.record(key, inputs[key], written)
    remove(baked, earlier_outputs - stamps.outputs())
    stamps.save()
    if due and not errors:
        print(f"Baked {prefix}{len(due)} of {len(jobs)}", flush=True)
    return errors


def drop_retired_steps(steps, baked, stamps):
    """Removes what was baked by steps that no longer exist."""
    prefixes = tuple(map(key_prefix, steps))
    earlier_outputs = stamps.outputs()
    for key in stamps.keys():
        if not key.startswith(prefixes):
            stamps.forget(key)
    remove(baked, earlier_outputs - stamps.outputs())


def bake(baked, steps):
    """Runs the steps and returns the errors."""
    baked.mkdir(parents=True, exist_ok=True)
    stamps = Stamps(baked)
    # Several build folders share one output folder, and may be building at once.
    with open(stamps.folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        stamps.load()
        drop_retired_steps(steps, baked, stamps)
        errors = []
        for step in steps:
            try:
                errors += bake_step(step, baked, stamps)
            except Exception as error:
                errors.append(f"{step.__name__}: {describe(error)}")
        return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=Path, help="where the baked files go")
    # Jobs already run side by side; numpy's own threads would only fight them.
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
    errors = bake(parser.parse_args().folder.resolve(), find_steps())
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
