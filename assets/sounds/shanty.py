"""The game's tune: a jig in D for squeezebox, whistle, guitar, bass and drum."""

import numpy as np

from synth import between, burst, echoing, held, looped, mix, noise, pitch, pluck, reed, thump, times, tone

EIGHTH = 0.21
BAR = 6 * EIGHTH

# Each bar is its chord and then six eighths; a dash holds the note before it.
VERSE = """
D   D4 - F#4 A4 - A4   | G  B4 - G4 B4 - D5   | D  A4 - F#4 D4 E4 F#4  | A  E4 - - A3 - - |
D   D4 - F#4 A4 - A4   | G  B4 C#5 D5 B4 - G4 | A  A4 - F#4 E4 F#4 E4  | D  D4 - - - - A4
"""
CHORUS = """
Bm  D5 - D5 D5 C#5 B4  | D  A4 - F#4 A4 - -   | G  B4 - B4 B4 C#5 D5   | A  E5 - - C#5 - A4 |
Bm  F#5 - E5 D5 - B4   | G  D5 - B4 G4 A4 B4  | A  A4 - F#4 E4 - C#4   | D  D4 - - - - -
"""
BRIDGE = """
Bm  B4 - - F#4 - B4    | A  C#5 - - A4 - -    | G  B4 - A4 G4 - B4     | D  A4 - - F#4 - - |
Em  G4 - - E4 F#4 G4   | Bm F#4 - B4 D5 - -   | G  D5 - B4 G4 - B4     | A  C#5 - B4 A4 - -
"""

# The root and the fifth for the bass, then the guitar's strings.
CHORDS = {
    "D": "D3 A2 A3 D4 F#4",
    "G": "G2 D3 G3 B3 D4",
    "A": "A2 E3 A3 C#4 E4",
    "Bm": "B2 F#2 B3 D4 F#4",
    "Em": "E3 B2 G3 B3 E4",
}


def whistle(frequency, seconds):
    t = times(seconds)
    vibrato = 1 + 0.005 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.35, 1)
    breath = 0.05 * noise(seconds, 2 * frequency, 6 * frequency)
    return 0.5 * (tone(2 * frequency * vibrato, (1, 0.15, 0.05)) + breath) * held(seconds, 0.03, 0.06)


def melody(eighths, instrument):
    for i, note in enumerate(eighths):
        if note != "-":
            length = 1
            while eighths[i + length:][:1] == ["-"]:
                length += 1
            accent = 1 if i % 3 == 0 else 0.8
            yield i * EIGHTH + between(0, 0.008), accent * instrument(pitch(note), length * EIGHTH * 0.95)


def band_behind(chord, with_drum):
    root, fifth, *strings = [pitch(note) for note in CHORDS[chord].split()]
    for beat, bass in [(0, root), (3, fifth)]:
        yield beat * EIGHTH, 0.75 * pluck(bass, 1.1)
        for i, string in enumerate(strings):
            yield (beat + 2) * EIGHTH + 0.012 * i, 0.2 * pluck(string, 0.7)
        if with_drum:
            yield beat * EIGHTH, 0.4 * thump(120, 0.25)
            yield (beat + 1) * EIGHTH, 0.08 * burst(0.07, 3500, 8000)
            yield (beat + 2) * EIGHTH, 0.16 * burst(0.1, 3500, 8000)


def shanty():
    parts = [(VERSE, [reed], False), (CHORUS, [reed], True), (VERSE, [whistle], True),
             (BRIDGE, [whistle], False), (VERSE, [reed], True), (CHORUS, [reed, whistle], True)]
    layers, start = [], 0
    for tune, instruments, with_drum in parts:
        for bar in tune.split("|"):
            chord, *eighths = bar.split()
            sounds = list(band_behind(chord, with_drum))
            for instrument in instruments:
                sounds += [(at, 0.6 * note / len(instruments) ** 0.5) for at, note in melody(eighths, instrument)]
            layers += [(start + at, sound) for at, sound in sounds]
            start += BAR
    return looped(echoing(mix(*layers), 1.3, 0.3), start)


LOOPS = [shanty]
