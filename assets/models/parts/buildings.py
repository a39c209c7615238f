"""Buildings. Their doors face -Z, toward a camera that looks north."""

import numpy as np

from modelling.mesh import join

from modelling.shapes import (
    OPEN, arch, ball, box, circle, cutout, cylinder, lathe, oblong, rod, sheet, slab,
)  # fmt: skip
from parts.palette import (
    CORAL, CREAM, DARK_WOOD, DECK, GOLD, GRASS, INK, LAMP, NAVY, PALE_WOOD, SANDSTONE, STONE, TEAL,
    THATCH, TILE, WHITE, WOOD,
)  # fmt: skip

FOOTING = 0.8  # Walls go this far into the ground, so that they can stand on a slope.


def on_front(figure, distance, x=0.0, y=0.0):
    """Puts a flat figure on a wall that faces -Z."""
    return figure.turned(yaw=180).at(x, y, -distance - 0.03)


def door(width=0.9, height=1.5, leaf=DARK_WOOD, frame=PALE_WOOD):
    surround = cutout(arch(width * 1.3, height + width * 0.15), frame)
    return surround + cutout(arch(width, height), leaf).at(z=0.03)


def window(pane=NAVY, frame=WHITE):
    return cutout(oblong(0.74, 0.84), frame) + cutout(oblong(0.52, 0.62), pane).at(0, 0.11, 0.03)


def flared_roof(width, height, colour):
    """A square roof whose eaves sweep upward."""
    reach = width * 0.707
    shape = ((0.85, -0.05), (1, 0.14), (0.55, 0.34), (0.22, 0.7), (0.06, 1))
    profile = [(reach * out, height * up) for out, up in shape]
    roof = lathe(profile, [GOLD, colour, colour.shade(1.1), colour], 4)
    return roof + ball(width * 0.06, GOLD, 5, 3).at(y=height * 1.05)


def hut(wall=DECK):
    """Round and thatched."""
    walls = lathe(
        [(1.5, -FOOTING), (1.4, 1.8)], lambda _, side: wall.shade(1 - side % 2 * 0.08), 8, OPEN
    )
    profile = [(1.9, 1.5), (2.1, 1.62), (1.25, 2.5), (1.4, 2.5), (0.2, 3.7), (0.42, 4.1)]
    straw = [THATCH.shade(0.8), THATCH, THATCH.shade(0.7), THATCH.shade(1.08), WOOD]
    return (
        walls + lathe(profile, straw, 8).roughened(0.05) + on_front(door(0.8, 1.3, INK, WOOD), 1.37)
    )


def house(roof=TILE, wall=CREAM, storeys=1, width=3.0, depth=3.2):
    """Gabled, with its gable to the front."""
    half, eaves = width / 2, 0.5 + 1.5 * storeys
    ridge = eaves + half * 0.9
    gable = [(-half, -FOOTING), (half, -FOOTING), (half, eaves), (0, ridge), (-half, eaves)]
    slope = [(0, ridge), (half + 0.4, eaves - 0.36), (half + 0.5, eaves - 0.1), (0, ridge + 0.32)]
    mesh = slab(gable, depth, wall) + slab(slope, depth + 0.6, roof.shade(0.8), roof).paired()
    mesh += box(0.5, 1.3, 0.5, STONE, top=INK).at(half * 0.5, ridge - 0.8, depth * 0.2)
    mesh += on_front(door(), depth / 2, -half * 0.38)
    mesh += on_front(window(), depth / 2, half * 0.5, 0.7)
    mesh += on_front(cutout(circle(0.26, 6), NAVY), depth / 2, y=eaves + 0.35)
    for storey in range(storeys):
        row = on_front(
            window(LAMP if storey else NAVY), half, depth * 0.22, 0.7 + 1.5 * storey
        ).paired()
        mesh += row.turned(yaw=90).paired()
        if storey:
            mesh += on_front(window(), depth / 2, half * 0.45, 0.7 + 1.5 * storey).paired()
    return mesh


def stall(awning=CORAL):
    """A market stall."""
    edge = ((1.45, -1.15), (1.75, -1.1), (2.3, 0.8))
    rows = [[(x, y, z) for x in np.linspace(-1.25, 1.25, 6)] for y, z in edge]
    canopy = sheet(rows, lambda _, side: (awning, WHITE)[side % 2].cloth)
    posts = rod((1.1, -0.3, -0.9), (1.1, 1.8, -0.9), 0.08, WOOD)
    posts += rod((1.1, -0.3, 0.7), (1.1, 2.25, 0.7), 0.08, WOOD)
    fruit = join(
        ball(0.26, c, 5, 3).at(x, 0.85, -0.7) for x, c in ((-0.6, GOLD), (0, CORAL), (0.6, GRASS))
    )
    return canopy + posts.paired() + box(2.1, 1.05, 0.9, PALE_WOOD).at(0, -0.3, -0.65) + fruit


def pier(length, width=1.7, height=0.75):
    """Runs from the origin along -Z, over water at height 0."""
    count = round(length / 0.62)
    planks = join(
        box(width, 0.14, 0.56, (DECK, PALE_WOOD.shade(1.08))[i % 2])
        .turned(yaw=(i * 7) % 5 - 2)
        .at(0, height - 0.14, -0.62 * (i + 0.5))
        for i in range(count)
    )
    pile = lathe([(0.17, -1), (0.17, height + 0.4)], WOOD, 5, (None, DECK))
    return (
        planks
        + join(pile.at(width / 2, 0, -z) for z in np.arange(length - 0.3, 0.5, -2.2)).paired()
    )


def rowing_boat(paint=TEAL):
    profile = [(0.55, -0.2), (0.92, 0.25), (1, 0.5), (0.82, 0.5), (0.6, 0.12)]
    shell = lathe(profile, [paint, WHITE, PALE_WOOD, WOOD], 8).turned(yaw=22.5).scaled(0.7, 1, 1.5)
    return shell + join(box(1.1, 0.08, 0.3, DECK).at(0, 0.34, z) for z in (-0.45, 0.4))


def lighthouse(stripe=CORAL):
    """Its lamp is at LIGHTHOUSE_LAMP."""
    base = lathe([(2.1, -FOOTING), (2, 0.6)], STONE, 10)
    shaft = lathe([(1.7 - 0.13 * i, 0.6 + 1.4 * i) for i in range(6)], [WHITE, stripe], 10, OPEN)
    gallery = lathe([(1.05, 7.3), (1.65, 7.7), (1.65, 8.15), (1.45, 8.15), (1.45, 7.9)], NAVY, 10)
    bars = rod((0.88, 7.9, 0), (0.88, 9.4, 0), 0.08, NAVY).around(6)
    cap = lathe([(1.3, 9.3), (0.7, 10), (0, 10.5)], stripe, 10) + ball(0.22, GOLD, 5, 3).at(y=10.6)
    openings = on_front(door(0.7, 1.2), 1.62, y=0.6)
    openings += on_front(cutout(arch(0.45, 0.8), NAVY), 1.37, y=3.7)
    return base + shaft + gallery + cylinder(0.85, 1.5, LAMP, 6).at(y=7.9) + bars + cap + openings


LIGHTHOUSE_LAMP = 8.7


def tower(radius, height, stone=STONE, roof=None):
    """Round, with battlements or a pointed roof."""
    profile = [(radius * 1.15, -FOOTING), (radius, height * 0.3), (radius * 0.95, height - 0.7)]
    profile += [(radius * 1.2, height - 0.4), (radius * 1.2, height)]
    mesh = lathe(profile, [stone.shade(0.88), stone, stone.shade(0.8), stone], 8)
    mesh += on_front(cutout(arch(radius * 0.3, 0.8), INK), radius * 0.91, y=height * 0.5).around(4)
    if roof:
        spire = [(radius * 1.45, 0), (radius * 0.7, radius * 0.8), (0, radius * 2)]
        return mesh + lathe(spire, [roof, roof.shade(1.08)], 8).at(y=height)
    merlon = box(radius * 0.5, 0.45, radius * 0.26, stone.shade(1.05)).at(0, height, radius * 0.98)
    return mesh + merlon.around(8)


def rampart(length, height, stone=STONE):
    """A wall along X with battlements on its -Z side."""
    wall = box(length, height + FOOTING, 1, stone, top=stone.shade(0.88)).at(y=-FOOTING)
    places = np.linspace(-length / 2, length / 2, round(length / 0.95) + 1)[1:-1]
    merlons = join(box(0.55, 0.45, 0.32, stone.shade(1.05)).at(x, height, -0.36) for x in places)
    bricks = join(
        on_front(
            cutout(oblong(0.6, 0.28), stone.shade(0.86)), 0.5, x, height * (0.2 + i * 0.27 % 0.6)
        )
        for i, x in enumerate(places)
    )
    return wall + merlons + bricks


def castle(stone=STONE, roof=TILE):
    """Four walls round a keep, about ten metres square. The keep's tip is at CASTLE_TOP."""
    walls = rampart(7, 2.6, stone).at(z=-3.5).around(4)
    towers = tower(1.25, 4, stone).at(3.5, 0, 3.5).around(4)
    gate = box(2.8, 3.4, 1.5, stone.shade(1.04), 0.12).at(z=-3.6)
    gate += on_front(door(1.5, 2.2, WOOD, stone.shade(0.7)), 4.35)
    pole = rod((0, 9, 0.5), (0, CASTLE_TOP, 0.5), 0.07, DARK_WOOD)
    return walls + towers + gate + tower(1.8, 6, stone, roof).at(z=0.5) + pole


CASTLE_TOP = 11.4


def column(height, stone=STONE, broken=False):
    def fluting(band, side):
        return stone.shade(1 - 0.07 * (side % 2))

    shaft = lathe([(0.42, 0.3), (0.35, height)], fluting, 8)
    plinth = box(1.05, 0.3 + FOOTING, 1.05, stone.shade(0.92)).at(y=-FOOTING)
    if broken:
        return plinth + shaft.warped(lambda x, y, z: (x, y + (y > 0.5) * (x * 0.7 + z * 0.3), z))
    return plinth + shaft + box(0.8, 0.3, 0.8, stone, taper=1.3).at(y=height)


def ruined_gate(stone=STONE):
    lintel = box(3.9, 0.6, 1.05, stone, 0.1).at(y=3.5)
    lintel += box(1.7, 0.16, 1.12, GRASS, 0.06).at(-0.8, 4.04)
    crest = slab([(-1.9, 0), (0.9, 0), (0.5, 0.45), (0.2, 0.4), (0, 1)], 0.7, stone.shade(0.94))
    return column(3.2, stone).at(1.3).paired() + lintel + crest.at(y=4.1)


def step_pyramid(stone=SANDSTONE, trim=TEAL):
    """About nine metres square, with a shrine on top."""
    mesh = box(9, FOOTING, 9, stone.shade(0.85)).at(y=-FOOTING)
    for tier in range(4):
        side, y = 8.6 - 1.55 * tier, 1.2 * tier
        mesh += box(side, 1, side, stone.shade(0.9), taper=0.93).at(y=y)
        mesh += box(side * 0.96, 0.2, side * 0.96, trim, top=stone).at(y=y + 1)
    mesh += join(
        box(1.7, 0.4, 1.6, CREAM.shade(0.86), top=CREAM).at(0, 0.4 * i, -4.5 + 0.26 * i)
        for i in range(12)
    )
    shrine = box(2.5, 1.8, 2.5, stone) + on_front(door(1, 1.4, INK, GOLD), 1.25).around(4)
    crown = box(3, 0.4, 3, CORAL).at(y=1.8) + box(2.3, 0.7, 2.3, GOLD, taper=0.45).at(y=2.2)
    return mesh + (shrine + crown).at(y=4.8)


def stone_head(stone):
    """An old idol, three metres tall."""
    head = box(1.4, 3.4, 1.2, stone, 0.2, taper=0.88).at(y=-0.5)
    brow = box(1.3, 0.28, 0.3, stone.shade(1.08)).at(0, 2.05, -0.6)
    nose = box(0.46, 0.95, 0.5, stone.shade(1.08), taper=0.5).at(0, 1.15, -0.62)
    eyes = on_front(cutout(oblong(0.32, 0.24), INK), 0.56, 0.34, 1.78).paired()
    return head + brow + nose + eyes + on_front(cutout(oblong(0.7, 0.12), INK), 0.58, y=0.7)


def windmill():
    """The tower alone: `windmill_sails` turn at WINDMILL_HUB."""
    body = lathe([(1.7, -FOOTING), (1.55, 0.8), (1.1, 4.4)], [STONE, WHITE], 8, OPEN)
    return body + lathe([(1.45, 4.3), (1, 5.3), (0, 6)], TILE, 8) + on_front(door(0.7, 1.2), 1.5)


WINDMILL_HUB = (0, 4.6, -1.6)


def windmill_sails():
    arm = rod((0, 0, 0), (0, 3.1, 0), 0.08, DARK_WOOD)
    arm += cutout(oblong(0.85, 2.3), CREAM.cloth).at(0.47, 0.75)
    axle = rod((0, 0, -0.2), (0, 0, 0.6), 0.24, WOOD, 6)
    return join((arm.turned(roll=20 + 90 * i) for i in range(4))) + axle


def fence(length):
    """Along X."""
    posts = join(
        box(0.16, 1.2, 0.16, WOOD).at(x, -0.3)
        for x in np.linspace(-length / 2, length / 2, round(length / 1.3) + 1)
    )
    return posts + join(box(length, 0.12, 0.08, PALE_WOOD).at(y=y) for y in (0.3, 0.62))


def flame():
    outer = lathe(
        [(0.2, 0), (0.36, 0.3), (0.2, 0.65), (0, 1.1)],
        [GOLD.glowing, GOLD.mix(CORAL, 0.4).glowing, CORAL.glowing],
        5,
    )
    return outer.roughened(0.04)


def campfire():
    stones = ball(0.22, STONE, 4, 2).at(0.7, 0.08).around(7)
    logs = rod((0.55, 0.05, 0), (0, 0.35, 0), 0.11, DARK_WOOD).around(4)
    return stones + logs + flame().at(y=0.2)


def tent(canvas=CREAM):
    body = slab([(-1.3, -0.2), (1.3, -0.2), (0, 1.8)], 2.4, canvas.shade(0.9), canvas)
    flap = on_front(cutout([(-0.5, 0), (0.5, 0), (0, 1.35)], INK), 1.2)
    return body + flap + rod((0, 1.8, -1.45), (0, 1.8, 1.45), 0.08, WOOD)
