"""Plants, rocks and clouds, at about their natural size."""

import random

from modelling.mesh import join
from modelling.shapes import OPEN, ball, cone, cutout, lathe, sheet, tube
from modelling.space import bearing
from parts.palette import (
    DARK_LEAF, DARK_WOOD, GOLD, GRASS, LEAF, MEADOW, PALE_WOOD, ROCK, WHITE, WOOD,
)  # fmt: skip


def frond(length, colour, lift=0.5):
    """An arching leaf, creased along its rib, that grows along +Z."""
    rows = []
    for along, width in ((0, 0.02), (0.35, 0.19), (0.7, 0.17), (1, 0)):
        y, z = length * (lift * along - 0.75 * along**2 + 0.2 * along), length * along
        half, droop = width * length, width * length * 0.5
        rows.append([(-half, y - droop, z), (0, y, z), (half, y - droop, z)])
    return sheet(rows, lambda band, side: colour.shade(1 - 0.1 * side).cloth).inside_out()


def palm(seed=0, height=5.0):
    """Leans toward +Z."""
    chance = random.Random(seed)
    lean = height * chance.uniform(0.15, 0.32)
    spine = [(0, height * i / 4 - 0.3, lean * (i / 4) ** 2) for i in range(5)]
    trunk = tube(spine, (0.38, 0.27, 0.23, 0.2, 0.18), [PALE_WOOD, WOOD.shade(1.15)], 5, OPEN)
    lower = join(
        frond(chance.uniform(2.4, 2.9), (LEAF, DARK_LEAF)[i % 2], 0.25).turned(yaw=60 * i)
        for i in range(6)
    )
    upper = frond(2.1, LEAF.mix(MEADOW, 0.4), 0.85).around(3, 30)
    nuts = ball(0.24, DARK_WOOD, 4, 2).at(0.27, -0.25).around(3)
    return trunk + (lower + upper + nuts).turned(yaw=chance.uniform(0, 60)).at(*spine[-1])


def lump(radius, colours, seed=0, sides=6):
    """A rough ball."""
    return ball(radius, colours, sides, 4).roughened(radius * 0.13, seed)


def bush(seed=0, leaf=LEAF, blossom=None):
    mesh = lump(0.8, leaf, seed, 5).at(y=0.35) + lump(0.55, leaf.shade(1.12), seed, 5).at(0.75, 0.2)
    if blossom:
        mesh += ball(0.17, blossom, 4, 2).at(0.52, 0.88).around(3, seed * 40)
    return mesh


def tree(seed=0, leaf=LEAF):
    trunk = lathe([(0.42, -0.3), (0.24, 0.6), (0.2, 2)], WOOD, 5, OPEN)
    crown = lump(1.5, [leaf.shade(0.85), leaf, leaf, leaf.shade(1.12)], seed).at(y=2.8)
    return trunk + crown + lump(0.95, leaf.mix(MEADOW, 0.25), seed + 1, 5).at(1.05, 2.1, 0.3)


def pine(seed=0, leaf=DARK_LEAF, tips=None):
    tiers = ((1.5, 0.8), (1.15, 1.9), (0.8, 2.95))
    boughs = join(
        lathe([(radius, y), (radius * 0.62, y + 0.6), (0, y + 1.7)], [leaf, tips or leaf], 6)
        for radius, y in tiers
    )
    return lathe([(0.28, -0.3), (0.22, 1)], WOOD, 4, OPEN) + boughs.roughened(0.08, seed)


def dead_tree(seed=0):
    trunk = tube([(0, -0.3, 0), (0.15, 1.4, 0), (-0.2, 3, 0.1)], (0.32, 0.2, 0), DARK_WOOD, 4)
    bough = tube([(0.1, 1.1, 0), (0.8, 1.6, 0), (1, 2.5, 0)], (0.15, 0.11, 0), DARK_WOOD, 3)
    return (trunk + bough + bough.turned(yaw=150).at(y=0.45)).roughened(0.04, seed)


def fern(leaf=LEAF):
    return frond(1.2, leaf, 0.95).around(5)


def tuft(colour=MEADOW):
    blade = cutout([(-0.12, 0), (0.12, 0), (0.05, 0.6)], colour.cloth)
    return blade.turned(pitch=22).at(z=0.08).around(3)


def flower(petal=WHITE):
    petals = cutout([bearing(36 * i, 0.12 if i % 2 else 0.3) for i in range(10)], petal)
    return (petals.turned(pitch=-90) + cone(0.1, 0.08, GOLD, 3)).at(y=0.16)


def starfish(colour):
    arms = [bearing(36 * i, 0.2 if i % 2 else 0.55) for i in range(11)]
    return sheet([[(x, 0.04, z) for x, z in arms], [(0, 0.2, 0)] * 11], colour)


def rock(seed=0, stone=ROCK, height=1.0, cap=None):
    """A boulder a metre in radius. `cap` is moss or snow."""
    profile = [(0.9, -0.5), (1, height * 0.3), (0.75, height * 0.8), (0.3, height * 1.05)]
    colours = [stone.shade(0.88), stone, cap or stone.shade(1.1)]
    return lathe(profile, colours, 5, (None, colours[2])).roughened(0.16, seed)


def rocks(seed=0, stone=ROCK, height=1.2, cap=None):
    small = rock(seed + 1, stone).scaled(0.55).at(1.15, 0, -0.4)
    return (
        rock(seed, stone, height, cap)
        + small
        + rock(seed + 2, stone).scaled(0.35).at(-0.5, 0, -1.1)
    )


def peak(radius, height, seed=0, colours=(LEAF, GRASS, GRASS, MEADOW), sides=8):
    """A faceted mountain, coloured from foot to summit."""
    shape = ((1.08, -0.15), (0.8, 0.3), (0.55, 0.6), (0.3, 0.86), (0, 1))
    mountain = lathe([(radius * out, height * up) for out, up in shape], colours, sides, OPEN)
    twisted = mountain.warped(
        lambda x, y, z: (x + z * y / height * 0.6, y, z - x * y / height * 0.6)
    )
    return twisted.roughened(min(radius, height) * 0.085, seed).mottled(0.04, seed)


def cloud(seed=0, colour=WHITE):
    """About four metres long, with a flat underside."""
    chance = random.Random(seed)
    puffs = ball(1, colour, 8, 5).at(y=0.35)
    for i in range(6):
        x, z = bearing(60 * i + chance.uniform(-15, 15))
        radius = chance.uniform(0.5, 0.75)
        puffs += ball(radius, colour, 7, 4).at(x * 1.35, radius * 0.25, z * 0.7)
    return puffs.roughened(0.04, seed).warped(lambda x, y, z: (x, y.clip(min=-0.15), z))


def gull():
    """Flies along +Z."""
    wing = [[(0, 0, 0.2), (0, 0, -0.15)], [(0.45, 0.22, 0.25), (0.45, 0.22, -0.08)]]
    wing.append([(1, 0.08, -0.15)] * 2)
    body = tube(
        [(0, 0, z) for z in (-0.5, 0.1, 0.35, 0.55)], (0, 0.14, 0.09, 0), [WHITE, WHITE, GOLD], 4
    )
    return body + sheet(wing, [WHITE.cloth, WHITE.shade(0.9).cloth]).paired()
