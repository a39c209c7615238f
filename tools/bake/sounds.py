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

# Every sound is brought to one loudness as the ear hears it, so that none jumps out: an effect by its loudest
# 0.4 s, a loop over its whole length. Loudness is weighted as the broadcast standard (ITU-R BS.1770) does,
# in LUFS.
EFFECT_LOUDNESS = -19
LOOP_LOUDNESS = -23
MOMENT_SECONDS = 0.4
HIGHEST_PEAK = 0.8
QUALITY = "1"


def weighting(frequencies):
    """The standard's filters, a shelf that lifts the treble and a cut below the bass, as power gains."""
    import numpy as np

    # Their coefficients are given at 48 kHz; below 16 kHz the curve is the same at our rate.
    z = np.exp(-2j * np.pi * np.minimum(frequencies, 20000) / 48000)
    shelf = ([1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585])
    cut = ([1, -2, 1], [1, -1.99004745483398, 0.99007225036621])
    gain = 1
    for b, a in (shelf, cut):
        gain = gain * (b[0] + b[1] * z + b[2] * z**2) / (a[0] + a[1] * z + a[2] * z**2)
    return np.abs(gain) ** 2


def loudness(samples, rate, seconds):
    """Of the loudest stretch of so many seconds, silence around a shorter sound counted in."""
    import numpy as np

    weighted = np.fft.irfft(np.fft.rfft(samples) * np.sqrt(weighting(np.fft.rfftfreq(len(samples), 1 / rate))),
                            len(samples))
    window = int(seconds * rate)
    energy = np.cumsum(np.pad(weighted, window) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window) - 0.691


def levelled(samples, rate, target, seconds):
    import numpy as np

    samples = samples * 10 ** ((target - loudness(samples, rate, seconds)) / 20)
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
        effect = levelled(synth.soft_edges(make()), synth.RATE, EFFECT_LOUDNESS, MOMENT_SECONDS)
        encode(output, make.__name__, effect, synth.RATE)
    for make in getattr(module, "LOOPS", ()):
        synth.reseed(make.__name__)
        loop = make()
        encode(output, make.__name__, levelled(loop, synth.RATE, LOOP_LOUDNESS, len(loop) / synth.RATE), synth.RATE)


def jobs(baked):
    for path in sorted(FOLDER.glob("*.py")):
        if path != KIT:
            yield Job(path.stem, [path, KIT], bake_script, (path.stem,))
