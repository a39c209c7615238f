"""Bake step: runs the scripts in assets/sounds/ and encodes what they synthesise as Ogg Vorbis.

A script lists its sounds in `EFFECTS` or `LOOPS`; each is a function that returns samples, and the
function's name is the sound's.
"""

import importlib
import subprocess
import sys

from job import ASSETS, BakeError, Job

FOLDER = ASSETS / "sounds"
KIT = FOLDER / "synth.py"

# The loudest third of a second of every effect is brought to one level, so that none jumps out.
EFFECT_DECIBELS = -19
LOOP_DECIBELS = -18
LOUDNESS_SECONDS = 0.3
HIGHEST_PEAK = 0.8
QUALITY = "1"


def levelled(samples, rate, decibels):
    import numpy as np

    window = int(LOUDNESS_SECONDS * rate)
    energy = np.cumsum(np.pad(samples, window) ** 2)
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    samples = samples * 10 ** (decibels / 20) / loudest
    # Rounds off the few peaks that would come near clipping.
    return HIGHEST_PEAK * np.tanh(samples / HIGHEST_PEAK)


def encode(output, name, samples, rate):
    raw = (samples * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={rate}", "--serial=1"]
    command += ["--quality", QUALITY, "--output", str(output.path(f"sounds/{name}.ogg")), "-"]
    if subprocess.run(command, input=raw).returncode != 0:
        raise BakeError(f"oggenc could not encode the sound {name}")


def bake_script(output, script):
    sys.path.insert(0, str(FOLDER))
    synth = importlib.import_module("synth")
    module = importlib.import_module(script)
    for make in getattr(module, "EFFECTS", ()):
        synth.reseed(make.__name__)
        encode(output, make.__name__, levelled(synth.soft_edges(make()), synth.RATE, EFFECT_DECIBELS), synth.RATE)
    for make in getattr(module, "LOOPS", ()):
        synth.reseed(make.__name__)
        encode(output, make.__name__, levelled(make(), synth.RATE, LOOP_DECIBELS), synth.RATE)


def jobs(baked):
    for path in sorted(FOLDER.glob("*.py")):
        if path != KIT:
            yield Job(path.stem, [path, KIT], bake_script, (path.stem,))
