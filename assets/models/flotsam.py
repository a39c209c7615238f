"""What floats on the sea or flies over it."""

from modelling.colour import colour
from modelling.mesh import join
from modelling.model import Model

from modelling.shapes import (
    ball, box, circle, cutout, cylinder, hoop, lathe, oblong, rod, slab, tube,
)  # fmt: skip
from parts import figure, goods, wardrobe
from parts.figure import Outfit, heights, pitches, rolls, yaws
from parts.hull import Hull
from parts.nature import cloud
from parts.palette import (
    BLUE, BRASS, CHARCOAL, CORAL, CREAM, DARK_WOOD, DECK, GOLD, IRON, LAVA, LEAF, NAVY, PALE_WOOD,
    ROCK, ROPE, THATCH, WHITE, WOOD,
)  # fmt: skip
from parts.rigging import fly_flag, mast, pennant, square_sail


def _afloat(name, mesh, radius):
    """A model that rocks on the water."""
    model = Model(name, shores=[circle(radius)])
    model.add("Body", mesh)
    rocking = model.clip("Idle", 3.2, loop=True).move("Body", *heights(0.06, -0.06))
    rocking.turn("Body", (5, 0, 0), (0, 0, 6), (-5, 0, 0), (0, 0, -6))
    return model


def _add_castaway_clips(model):
    wave = model.clip("Idle", 4, loop=True)
    wave.turn("ArmRight", *rolls(*[70, 122] * 6)).turn(
        "ArmLeft", *rolls(-5, -5, -10, -118, -75, -122, -75, -118, -10)
    )
    wave.move("Hips", *heights(0, 0, 0, 0, 0, 0.22, 0, 0.22, 0, 0, 0, 0)).turn(
        "Torso", *rolls(*[5, -3] * 3)
    )

    cheer = model.clip("Victory", 1.2, loop=True)
    cheer.move("Hips", *heights(0, 0.5, 0, 0.5)).turn("Hips", *yaws(-25, 25)).turn(
        "Head", *pitches(-14)
    )
    for side, name in ((-1, "Left"), (1, "Right")):
        cheer.turn("Arm" + name, *rolls(*[side * 65, side * 122] * 2))
        cheer.turn("Leg" + name, *rolls(*[0, side * 28] * 2))

    topple = model.clip("Defeat", 1.6)
    topple.turn("Hips", *pitches(0, -18, 10, -28, -75, -130, -170))
    topple.move(
        "Hips", *[(0, 0, 0)] * 3, (0, 0.1, -0.4), (0, 0.55, -1.4), (0, -0.4, -2.4), (0, -2.4, -2.8)
    )
    for side, name in ((-1, "Left"), (1, "Right")):
        topple.turn(
            "Arm" + name, *rolls(*[side * angle for angle in (60, 115, 40, 120, 60, 120, 120)])
        )


def raft():
    logs = join(
        tube(
            [(x, 0.08, -1.5 + i % 3 * 0.12), (x, 0.08, 1.6 - i % 2 * 0.2)],
            0.25,
            (WOOD, PALE_WOOD)[i % 2],
            6,
            (DECK, DECK),
        )
        for i, x in enumerate((-1.1, -0.66, -0.22, 0.22, 0.66, 1.1))
    )
    lashings = join(box(2.7, 0.36, 0.13, ROPE, 0.05).at(0, 0, z) for z in (-1.05, 1.05))
    pole = tube([(-0.85, 0.2, -0.8), (-0.92, 1.6, -0.8), (-0.82, 3.1, -0.85)], 0.07, DARK_WOOD)
    cargo = goods.barrel().scaled(0.75).at(0.85, 0.3, -0.7)
    model = Model("Raft", shores=[[(-1.35, -1.5), (-1.35, 1.55), (1.35, 1.55), (1.35, -1.5)]])
    deck = model.add("Deck", logs + lashings + pole + cargo)
    hair = colour("#B9652E")
    straw_hat = lathe(
        [(0.6, 0.52), (0.34, 0.64), (0.33, 0.72), (0.26, 0.86)], [THATCH, CORAL, THATCH], 9
    )
    head = straw_hat.roughened(0.02).turned(pitch=-12).at(z=0.08) + wardrobe.beard(hair, 0.2)
    kerchief = slab([(0, 0), (-0.3, -0.4), (0, -0.7), (0.28, -0.45)], 0.04, GOLD)
    outfit = Outfit(
        figure.TANNED,
        hair,
        WHITE,
        BLUE,
        head,
        right_hand=kerchief,
        stripe=CORAL,
        boots=figure.TANNED,
    )
    figure.add_figure(deck.add("Survivor", position=(0, 0.32, 0.25)), outfit)
    deck.add("Rope", position=(0, 0.35, 1.55))
    _add_castaway_clips(model)
    fly_flag(model, pennant(1.2, WHITE, 0.7), (-0.82, 3.05, -0.85), heading=80)
    return model


def bomb():
    """A horned sea mine with a lit fuse. Its red is only on the horns: seen from above, a red
    ring around it would read as the mark of an incoming shot."""
    shell = ball(0.9, [CHARCOAL] * 3 + [IRON] + [CHARCOAL] * 3, 10, 7)
    horn = lathe([(0.17, 0.82), (0.1, 1.15), (0.15, 1.17), (0, 1.38)], [IRON, CORAL, CORAL], 5)
    horns = horn.turned(pitch=48).around(5) + horn.turned(pitch=92).around(5, 36)
    fuse = cylinder(0.22, 0.2, BRASS, 6).at(y=0.85)
    fuse += tube([(0, 1, 0), (0.04, 1.3, 0), (0.25, 1.5, 0)], 0.05, ROPE, 4)
    model = _afloat("Bomb", (shell + horns + fuse).at(y=0.3), 0.85)
    spark = ball(0.17, GOLD.glowing, 4, 2) + ball(0.17, LAVA, 4, 2).turned(45, 45)
    model.root.children[0].add("Spark", spark, (0.27, 1.82, 0))
    model.clips["Idle"].grow("Spark", *[0.7, 1.4] * 6)
    return model


def repair_kit():
    """A crate in a lifebuoy, marked with a green cross."""
    cross = cutout(circle(0.36), WHITE)
    cross += join(
        (cutout(oblong(0.16, 0.5), LEAF).at(0, -0.25, 0.01).turned(roll=roll) for roll in (0, 90))
    )
    marks = cross.at(0, 0.55, 0.53).around(4) + cross.turned(pitch=-90).at(y=1.01)
    ring = hoop(1.15, 0.32, [LEAF, LEAF, WHITE], 12, 6).at(y=0.1)
    return _afloat("RepairKit", (goods.crate() + marks).scaled(1.4) + ring, 1.4)


def buoy():
    base = lathe(
        [
            (0.5, -0.4),
            (0.85, 0.05),
            (0.85, 0.3),
            (0.55, 0.45),
            (0.42, 0.95),
            (0.3, 1.45),
            (0.2, 1.9),
        ],
        [CORAL, WHITE, CORAL, CORAL, WHITE, CORAL],
    )
    return _afloat("Buoy", base + goods.lantern(NAVY).scaled(1.3).at(y=1.9), 0.8)


def wreck():
    weathered = WOOD.mix(ROCK, 0.25)
    hull = Hull(
        10, 4.4, 2, planks=weathered, band=DARK_WOOD, trim=PALE_WOOD, rail=weathered, deck=PALE_WOOD
    )
    rags = mast(6.5) + square_sail(5.6, 4, 2.6, [CREAM.shade(0.85), CREAM.shade(0.75)], ragged=True)
    ship = hull.mesh() + hull.guns([0.6]) + rags.turned(pitch=22, roll=12).at(*hull.on_deck(0.58))
    ship += rod(hull.on_deck(0.93), (0, 3.4, 6.6), 0.16, DARK_WOOD)
    planks = join(
        box(0.4, 0.16, 2, PALE_WOOD).turned(yaw=70 * i).at(x, 0, z)
        for i, (x, z) in enumerate([(3.2, -1), (-3, -2.4), (1, -4.4)])
    )
    debris = planks + goods.barrel().turned(roll=70).at(3.6, 0, 2)
    shore = [(x * 2, z * 2.8 + 0.6) for x, z in circle(1, 10)]
    return Model("Wreck", ship.turned(pitch=-24, roll=14).at(y=-1.1) + debris, [shore])


MODELS = {
    "props/raft": raft,
    "props/bomb": bomb,
    "props/repair_kit": repair_kit,
    "props/buoy": buoy,
    "props/wreck": wreck,
    "props/barrel": lambda: Model("Barrel", goods.barrel(sides=10)),
    "props/crate": lambda: Model("Crate", goods.crate()),
    "props/cannon_ball": lambda: Model("CannonBall", ball(0.5, [CHARCOAL] * 4 + [IRON], 8, 5)),
    "props/arrow": lambda: Model("Arrow", wardrobe.arrow()),
    "props/cloud_1": lambda: Model("Cloud", cloud(1)),
    "props/cloud_2": lambda: Model("Cloud", cloud(2).scaled(1.25, 0.85, 1)),
    "props/cloud_3": lambda: Model("Cloud", cloud(3).scaled(0.85, 1.1, 1.2)),
}
