"""Treasure chests in three tiers."""

import random

from modelling.mesh import join
from modelling.model import Model
from modelling.shapes import ball, box, circle, cutout, cylinder, dome, hoop, lathe, loft
from modelling.space import bearing
from parts.figure import heights, pitches
from parts.palette import (
    BLUE, CORAL, CRIMSON, DARK_WOOD, GOLD, INK, IRON, NAVY, PALE_WOOD, PINK, PURPLE, STEEL, TEAL,
    WHITE,
)  # fmt: skip

WIDTH, HEIGHT, DEPTH = 1.3, 0.6, 0.86
STRAPS = (0.3, 0.62)  # Their distances from the middle.


def _gem(colour, size):
    return lathe(
        [(0, -size), (size, 0), (size * 0.6, size * 0.55)], [colour, colour.mix(WHITE, 0.3)], 6
    )


def _treasure(gems):
    chance = random.Random(1)
    heap = dome(1, GOLD, 8).scaled(WIDTH * 0.44, 0.24, DEPTH * 0.42).roughened(0.02).mottled(0.08)
    pieces = [cylinder(0.085, 0.03, GOLD.mix(WHITE, 0.25), 6)] * 12
    pieces += [_gem(gem, 0.11) for gem in gems]
    scattered = []
    for i, piece in enumerate(pieces):
        x, z = bearing(137.5 * i, chance.uniform(0.3, 0.9))
        x, z = x * WIDTH * 0.38, z * DEPTH * 0.34
        tilted = piece.turned(chance.uniform(10, 40), 137.5 * i)
        scattered.append(tilted.at(x, heap.height_at(x, z) + 0.02, z))
    return (heap + join(scattered)).at(y=HEIGHT)


def _coffer(wood, metal):
    planks = join(
        box(WIDTH, HEIGHT / 3, DEPTH, wood.shade(1 - 0.1 * (i % 2)), 0.02).at(y=HEIGHT * i / 3)
        for i in range(3)
    )
    rim = box(WIDTH + 0.08, 0.1, DEPTH + 0.08, metal, 0.02).at(y=HEIGHT - 0.1)
    inside = box(WIDTH - 0.1, 0.01, DEPTH - 0.1, DARK_WOOD).at(y=HEIGHT)
    straps = join(box(0.13, HEIGHT - 0.05, DEPTH + 0.05, metal).at(x) for x in STRAPS)
    rivets = join(
        ball(0.035, metal.shade(1.3), 4, 2).at(x, y, DEPTH / 2 + 0.03)
        for x in STRAPS
        for y in (0.2, 0.38)
    )
    feet = join(
        box(0.2, 0.14, 0.2, metal, 0.03).at(WIDTH / 2 - 0.04, -0.03, z * (DEPTH / 2 - 0.04))
        for z in (-1, 1)
    )
    handle = hoop(0.12, 0.03, metal, 8, 3).turned(roll=100).at(WIDTH / 2 + 0.04, 0.3)
    return planks + rim + inside + (straps + rivets + feet + handle).paired()


def _lid(wood, metal, jewel):
    """Lies along -Z from its hinge."""

    def vault(left, right, swell, colours, ends):
        curve = [bearing(angle, DEPTH / 2 + swell) for angle in range(-90, 91, 30)]
        rings = [[(x, y * 0.85 + 0.02, z) for z, y in curve] for x in (left, right)]
        return loft(rings, colours, (ends, ends))

    boards = vault(
        -WIDTH / 2, WIDTH / 2, 0, lambda _, side: wood.shade(1.08 - 0.12 * (side % 2)), wood
    )
    straps = join(vault(x - 0.065, x + 0.065, 0.03, metal, metal) for x in STRAPS).paired()
    end_panels = vault(-WIDTH / 2 - 0.045, WIDTH / 2 + 0.045, -0.09, wood, wood)
    rim = box(WIDTH + 0.1, 0.09, DEPTH + 0.08, metal, 0.02)
    lining = box(WIDTH - 0.1, 0.02, DEPTH - 0.1, CRIMSON if jewel else DARK_WOOD).at(y=-0.01)
    lid = boards
    lid += straps
    lid += end_panels
    lid += rim
    lid += lining
    lid += box(0.2, 0.26, 0.06, metal, 0.02).at(0, -0.07, -DEPTH / 2 - 0.05)
    if jewel:
        lid += _gem(jewel, 0.14).turned(pitch=-45).at(0, 0.31, -0.33)
    return lid.at(z=-DEPTH / 2)


def _padlock(metal):
    keyhole = cutout(circle(0.04, 6), INK)
    keyhole += cutout([(-0.035, -0.09), (0.035, -0.09), (0, 0.02)], INK)
    shackle = hoop(0.08, 0.025, STEEL, 8, 3).turned(pitch=90)
    return shackle + box(0.28, 0.24, 0.1, metal, 0.03).at(y=-0.26) + keyhole.at(0, -0.12, 0.056)


def chest(name, wood, metal, jewel=None, gems=()):
    model = Model(name)
    body = model.add("Body", _coffer(wood, metal) + _treasure(gems))
    # The hinge faces backward, so that the lid opens with a positive pitch.
    body.add("Hinge", position=(0, HEIGHT, -DEPTH / 2), angles=(0, 180, 0)).add(
        "Lid", _lid(wood, metal, jewel)
    )
    body.add("Padlock", _padlock(GOLD), (0, HEIGHT - 0.07, DEPTH / 2 + 0.12))
    body.add("Treasure", position=(0, HEIGHT + 0.2, 0))

    clip = model.clip("Open", 1.0)
    clip.grow("Body", 1, (1.12, 0.8, 1.12), (0.92, 1.18, 0.92), (1.04, 0.95, 1.04), 1, 1)
    clip.move("Body", *heights(0, 0, 0.2, 0, 0, 0)).turn("Lid", *pitches(0, 0, 80, 122, 100, 108))
    clip.move("Padlock", (0, 0, 0), (0, 0.05, 0.05), *[(0, -0.4, 0.4)] * 4).grow(
        "Padlock", 1, 1.3, 0.8, *[0.01] * 3
    )
    return model


MODELS = {
    "props/chest_wood": lambda: chest("WoodenChest", PALE_WOOD, IRON),
    "props/chest_iron": lambda: chest("IronChest", NAVY.mix(BLUE, 0.5), STEEL, TEAL, (TEAL, CORAL)),
    "props/chest_gold": lambda: chest(
        "GoldenChest", CRIMSON, GOLD, PINK, (PINK, TEAL, PURPLE, BLUE)
    ),
}
