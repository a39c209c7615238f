"""The colour of a face, and the material that it is drawn with."""

from dataclasses import dataclass, replace
from enum import IntEnum

import numpy as np


class Material(IntEnum):
    Solid = 0
    Cloth = 1  # Seen from both sides: sails, flags, leaves.
    Hull = 2  # Takes the player's paint.
    Glow = 3  # Not lit: lamps, lava.


DEFAULT_PAINT = (0.6, 0.3, 0.1)  # What a hull shows until the game paints it, in sRGB.


@dataclass(frozen=True)
class Colour:
    rgb: tuple  # sRGB, 0 to 1
    material: Material = Material.Solid

    def shade(self, factor):
        """Darker below 1, lighter above."""
        return replace(self, rgb=tuple(min(1.0, part * factor) for part in self.rgb))

    def mix(self, other, share):
        return replace(self, rgb=tuple(a + (b - a) * share for a, b in zip(self.rgb, other.rgb)))

    @property
    def cloth(self):
        return replace(self, material=Material.Cloth)

    @property
    def glowing(self):
        return replace(self, material=Material.Glow)


def colour(text, material=Material.Solid):
    """From "#RRGGBB"."""
    return Colour(tuple(part / 255 for part in bytes.fromhex(text[1:])), material)


def to_linear(srgb):
    srgb = np.asarray(srgb, dtype=float)
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
