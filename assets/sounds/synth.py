"""The kit that every sound is made from. A sound is an array of mono samples; times are in seconds."""

import zlib

import numpy as np

RATE = 32000

_random = np.random.default_rng(0)


def reseed(name):
    """Gives each sound noise of its own that is the same at every bake."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def pitch(note):
    """The frequency of a note such as "F#4"."""
    semitones = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1]) - 57
    return 440 * 2 ** (semitones / 12)


def ramp(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def fading(seconds, attack=0.002):
    """Rises at once and has all but died away by the end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6 * t / seconds) * np.minimum((seconds - t) / 0.01, 1)


def held(seconds, attack, release):
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.minimum((seconds - t) / release, 1)


def tone(frequencies, harmonics=(1,)):
    """Follows a frequency given for every sample."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    highest = RATE / 2 / np.max(frequencies)
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1) if n < highest)


def band(samples, low, high):
    """Keeps what lies between two frequencies, with gentle slopes. A loop stays a loop."""
    f = np.fft.rfftfreq(len(samples), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(samples) * gain, len(samples))


def noise(seconds, low, high):
    samples = band(_random.standard_normal(len(times(seconds))), low, high)
    return samples / (3 * samples.std())


def mix(*layers):
    """Adds sounds together. A layer is a sound, or (start, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(int(start * RATE) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[int(start * RATE):][:len(sound)] += sound
    return total


def looped(samples, seconds):
    """Folds what rings past the end back onto the start, so that the loop has no seam."""
    length = len(times(seconds))
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)


def echoing(samples, seconds=0.6, wet=0.2):
    """The sound in a room."""
    room = noise(seconds, 200, 4000) * fading(seconds, attack=0.02)
    room /= np.sqrt(np.sum(room ** 2))
    length = len(samples) + len(room)
    size = 1 << length.bit_length()
    return mix(samples, wet * np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(room, size))[:length])


def soft_edges(samples):
    steps = np.arange(len(samples))
    return samples * np.minimum(steps / (0.001 * RATE), 1) * np.minimum(steps[::-1] / (0.015 * RATE), 1)


def struck(frequency, seconds, partials):
    """Something that rings when hit. `partials` are (ratio, level); the higher die sooner."""
    lengths = [(frequency * ratio, level, seconds / ratio ** 0.6) for ratio, level in partials]
    return mix(*(level * tone(ramp(length, f, f)) * fading(length) for f, level, length in lengths))


def bell(frequency, seconds=0.7):
    return struck(frequency, seconds, [(1, 1), (2, 0.3), (3.01, 0.15), (4.2, 0.06)])


def metal(frequency, seconds):
    return struck(frequency, seconds, [(1, 1), (1.47, 0.7), (2.09, 0.6), (2.76, 0.4), (3.9, 0.25)])


def burst(seconds, low, high):
    return noise(seconds, low, high) * fading(seconds)


def knock(frequency, seconds=0.14):
    """Wood on wood."""
    wood = struck(frequency, seconds, [(1, 1), (2.3, 0.5), (3.7, 0.25)])
    return mix(wood, 0.5 * burst(0.03, frequency, 4000))


def thump(frequency, seconds):
    """A falling low note, with enough overtones for a phone's speaker."""
    return tone(ramp(seconds, frequency, frequency * 0.55, frequency * 0.4), (1, 0.45, 0.2)) * fading(seconds)


def whoosh(seconds, low, high):
    """Air that rises in pitch as something passes."""
    return (noise(seconds, low, 2 * low) * ramp(seconds, 0, 1, 0.5, 0.1, 0)
            + noise(seconds, high / 2, high) * ramp(seconds, 0, 0.1, 0.9, 0.4, 0))


def creak(seconds, *rates):
    """Wood that sticks and slips so many times a second."""
    slips = np.diff(np.floor(np.cumsum(ramp(seconds, *rates)) / RATE), prepend=0)
    return np.convolve(slips, knock(620, 0.03))[:len(slips)] * held(seconds, 0.05, 0.08)


def pluck(frequency, seconds):
    return struck(frequency, seconds, [(n, 1 / n ** 1.2) for n in range(1, 8)])


def reed(frequency, seconds):
    """A squeezebox: two reeds, tuned a little apart."""
    harmonics = (1, 0.5, 0.55, 0.25, 0.25, 0.1, 0.08, 0.04)
    pair = sum(tone(ramp(seconds, f, f), harmonics) for f in (frequency * 0.998, frequency * 1.002))
    return pair * held(seconds, 0.025, 0.05) * ramp(seconds, 0.5, 0.42, 0.38)


def scattered(count, seconds, make):
    """Little sounds at random moments, ever fainter."""
    starts = [between(0, seconds) for _ in range(count)]
    return mix(*((start, make() * (1 - 0.8 * start / seconds)) for start in starts))
