"""The arrow with which the tutorial points at an island."""

from modelling.model import Model
from modelling.shapes import slab
from parts.palette import GOLD, WHITE


def pointer():
    outline = [(0, 0), (1.15, 1.3), (0.45, 1.3), (0.45, 2.5), (-0.45, 2.5), (-0.45, 1.3), (-1.15, 1.3)]
    return Model("Pointer", slab(outline, 0.6, GOLD, edge=WHITE))


MODELS = {"props/pointer": pointer}
