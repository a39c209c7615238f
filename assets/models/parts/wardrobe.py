"""What figures wear and hold. Headgear is made about the neck, and weapons about their grip."""

import math

from modelling.mesh import join

from modelling.shapes import (
    ball, box, circle, cone, cord, cutout, dome, lathe, loft, oblong, rod, sheet, slab, tube,
)  # fmt: skip
from modelling.space import bearing
from parts.goods import skull_and_bones
from parts.palette import BRASS, CORAL, DARK_WOOD, GOLD, INK, PALE_WOOD, STEEL, WHITE, WOOD


def feather(colour):
    return slab([(0, 0), (0.12, 0.2), (0.1, 0.42), (-0.08, 0.6), (-0.1, 0.25)], 0.04, colour)


def tricorn(felt, braid=GOLD):
    def ring(corner, side, corner_y, side_y):
        spots = [
            (bearing(40 * i, side if i % 3 else corner), side_y if i % 3 else corner_y)
            for i in range(9)
        ]
        return [(x, y, z) for (x, z), y in spots]

    rings = [
        ring(0.38, 0.38, 0.52, 0.52),
        ring(0.62, 0.44, 0.62, 0.76),
        ring(0.65, 0.45, 0.67, 0.82),
        ring(0.3, 0.3, 0.6, 0.6),
    ]
    return loft(rings, [felt, braid, felt.shade(0.85)]) + dome(0.32, felt).at(y=0.6)


def bicorn(felt):
    """A captain's hat, worn crosswise, with his badge."""
    half = [(0.72, 0), (0.66, 0.14), (0.4, 0.26), (0.25, 0.52)]
    outline = half + [(-x, y) for x, y in reversed(half)]
    brim = slab(outline, 0.08, felt, GOLD)
    front = brim + skull_and_bones(WHITE, felt).scaled(0.42).at(0, 0.25, 0.05)
    return (
        front.turned(pitch=-14).at(0, 0.52, 0.33)
        + brim.turned(pitch=14).at(0, 0.52, -0.33)
        + dome(0.38, felt).at(y=0.55)
    )


def bandana(cloth):
    cap = box(0.75, 0.27, 0.68, cloth, 0.14).at(0, 0.47, -0.01)
    tail = slab([(0, 0), (0.14, -0.1), (0.17, -0.34), (0.02, -0.2)], 0.04, cloth.shade(0.88))
    return cap + (ball(0.08, cloth, 5, 3) + tail.paired()).at(0, 0.5, -0.39)


def feathered_cap(felt, plume):
    cap = lathe(
        [(0.47, 0.5), (0.5, 0.6), (0.38, 0.6), (0.22, 0.85), (0, 1)],
        [felt.shade(0.8), felt.shade(0.8), felt, felt],
        7,
    )
    swept = cap.warped(lambda x, y, z: (x * 0.92, y, z * 1.08 - (y - 0.6).clip(min=0) * 0.6))
    return swept + feather(plume).turned(pitch=-30, roll=-20).at(0.34, 0.58, 0)


def beard(hair, length=0.25):
    chin = slab(
        [
            (-0.3, 0.2),
            (-0.1, 0.07),
            (0.1, 0.07),
            (0.3, 0.2),
            (0.24, -length * 0.4),
            (0, -length),
            (-0.24, -length * 0.4),
        ],
        0.16,
        hair,
    )
    return chin.at(z=0.27) + moustache(hair)


def moustache(hair):
    return (
        slab([(0, 0.16), (0.14, 0.12), (0.25, 0.2), (0.04, 0.21)], 0.06, hair.shade(0.88))
        .at(z=0.34)
        .paired()
    )


def ponytail(hair):
    return tube(
        [(0, 0.42, -0.3), (0, 0.36, -0.52), (0, 0.1, -0.56), (0, -0.15, -0.46)],
        (0.07, 0.14, 0.12, 0),
        hair,
    )


def eye_patch():
    strap = cutout(oblong(0.5, 0.03), INK).turned(roll=-20).at(0, 0.38, 0.31)
    return strap + cutout(circle(0.095, 6), INK).at(0.13, 0.31, 0.312)


def mask(cloth):
    point = slab([(-0.22, 0.05), (0, -0.16), (0.22, 0.05)], 0.05, cloth).at(z=0.32)
    return box(0.7, 0.2, 0.64, cloth, 0.08).at(0, 0.03, 0.03) + point


def cape(cloth):
    rows = [
        [(x * spread, y, -depth + abs(x) * 0.14) for x in (-1, -0.4, 0.4, 1)]
        for spread, y, depth in ((0.26, 0.52, 0.24), (0.38, 0.15, 0.38), (0.46, -0.3, 0.48))
    ]
    return sheet(rows, lambda _, side: cloth.shade(1 - 0.1 * (side % 2)).cloth)


def epaulettes():
    return box(0.26, 0.09, 0.26, GOLD, 0.04).turned(roll=-14).at(0.36, 0.48).paired()


def quiver(fletching):
    flights = join(
        cone(0.06, 0.24, fletching, 3).turned(pitch=180).at(x, 0.85, 0) for x in (-0.06, 0.06)
    )
    return (
        (lathe([(0.09, 0), (0.13, 0.62)], WOOD, 6) + flights)
        .turned(roll=-28)
        .at(-0.08, -0.02, -0.34)
    )


def _held(upright):
    """Turns a weapon drawn upright, with its edge toward +X, to lie in a hand."""
    return upright.turned(yaw=-90).turned(pitch=70, yaw=12)


def cutlass():
    blade = slab(
        [(-0.04, 0.13), (0.06, 0.13), (0.1, 0.55), (0.09, 0.8), (-0.12, 1.05), (-0.07, 0.7)],
        0.05,
        STEEL,
        WHITE,
    )
    hilt = rod((0, -0.18, 0), (0, 0.13, 0), 0.04, DARK_WOOD)
    hilt += box(0.32, 0.06, 0.16, GOLD, 0.02).at(y=0.1)
    return _held(blade + hilt)


def dagger():
    blade = slab(
        [(-0.05, 0.12), (0.05, 0.12), (0.08, 0.35), (0, 0.62), (-0.07, 0.35)], 0.05, STEEL, WHITE
    )
    return _held(blade + box(0.22, 0.05, 0.1, GOLD).at(y=0.1))


def axe(double=False):
    head = slab(
        [(0, 0.6), (0.16, 0.56), (0.3, 0.42), (0.39, 0.68), (0.3, 0.94), (0.16, 0.8), (0, 0.77)],
        0.07,
        STEEL,
        WHITE,
    )
    return _held(
        rod((0, -0.25, 0), (0, 0.9, 0), 0.05, WOOD, 5) + (head.paired() if double else head)
    )


def buckler(paint):
    face = lathe(
        [(0.33, 0), (0.33, 0.05), (0.27, 0.06), (0.1, 0.09), (0, 0.16)],
        [BRASS, BRASS, paint, GOLD],
        8,
        (WOOD, None),
    )
    return face.turned(pitch=118, yaw=-35).at(-0.08, -0.04, 0.08)


def bow():
    stave = [
        (0, 0.62 * math.sin(angle), 0.42 * (math.cos(angle) - 1))
        for angle in (-1.2, -0.8, -0.3, 0.3, 0.8, 1.2)
    ]
    strung = tube(
        stave,
        (0.025, 0.04, 0.055, 0.055, 0.04, 0.025),
        [PALE_WOOD, PALE_WOOD, DARK_WOOD, PALE_WOOD, PALE_WOOD],
        4,
    )
    return (strung + cord(stave[0], stave[-1], 0.012, WHITE)).turned(pitch=35)


def arrow():
    """Flies along +Z."""
    flight = cutout([(0, 0), (0.1, -0.06), (0.1, 0.12), (0, 0.22)], CORAL.cloth).around(3)
    shaft = rod((0, 0, 0), (0, 0.8, 0), 0.025, PALE_WOOD) + cone(0.07, 0.2, STEEL, 4).at(y=0.75)
    return (shaft + flight).at(y=-0.5).turned(pitch=90)
