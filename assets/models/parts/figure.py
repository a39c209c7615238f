"""People: one big-headed figure of rigid limbs, and its ways of moving.

A figure faces +Z and is about 1.8 m tall. Limbs hang at rest; a negative pitch swings one forward.
"""

from dataclasses import dataclass, field

from modelling.colour import Colour, colour
from modelling.mesh import Mesh
from modelling.shapes import ball, box, circle, cutout, lathe, oblong
from parts.palette import CORAL, CRIMSON, DARK_WOOD, GOLD, INK, WHITE

FAIR, TANNED, BROWN, DARK = map(colour, ("#FAC9A0", "#E8A873", "#B97A4E", "#8A573A"))
HIP_HEIGHT = 0.5
HAND = (0, -0.42, 0)


@dataclass
class Outfit:
    """`head` and `back` are worn about the neck and the hips; what is held points along +Z."""

    skin: Colour
    hair: Colour
    coat: Colour
    trousers: Colour
    head: Mesh = field(default_factory=Mesh)
    back: Mesh = field(default_factory=Mesh)
    right_hand: Mesh = field(default_factory=Mesh)
    left_hand: Mesh = field(default_factory=Mesh)
    stripe: Colour = None  # Makes the coat a striped jersey.
    boots: Colour = DARK_WOOD
    scowl: bool = False


def _head(outfit):
    skull = box(0.66, 0.6, 0.58, outfit.skin, 0.12).at(y=0.02)
    hair = box(0.71, 0.5, 0.42, outfit.hair, 0.12).at(0, 0.16, -0.12)
    eye = cutout(circle(0.055, 6), INK).scaled(0.9, 1.35, 1)
    eye += cutout(circle(0.02, 4), WHITE).at(0.012, 0.03, 0.006)
    brow = cutout(oblong(0.15, 0.04), outfit.hair.shade(0.8)).turned(
        roll=24 if outfit.scowl else -8
    )
    cheek = cutout(circle(0.045, 5), outfit.skin.mix(CORAL, 0.35)).at(0.03, -0.13)
    face = (eye + brow.at(y=0.09) + cheek).at(0.13, 0.31, 0.297).paired()
    smile = [(-0.08, 0.04), (-0.04, 0), (0.04, 0), (0.08, 0.04)]
    mouth = cutout(smile, CRIMSON.shade(0.6)).at(0, 0.1, 0.297)
    nose = box(0.1, 0.1, 0.1, outfit.skin.mix(CORAL, 0.2), taper=0.6).at(0, 0.19, 0.31)
    ears = box(0.08, 0.15, 0.1, outfit.skin).at(0.37, 0.22, 0.07).paired()
    return skull + hair + face + mouth + nose + ears + outfit.head


def _torso(outfit):
    profile = [
        (0.35, -0.08),
        (0.31, 0.08),
        (0.32, 0.18),
        (0.33, 0.27),
        (0.33, 0.36),
        (0.31, 0.45),
        (0.16, 0.56),
    ]
    coat, stripe = outfit.coat, outfit.stripe or outfit.coat
    body = lathe(profile, [coat.shade(0.9), DARK_WOOD, stripe, coat, stripe, coat], 8).scaled(
        1, 1, 0.8
    )
    buckle = box(0.15, 0.14, 0.04, GOLD).at(0, 0.06, 0.245)
    if not outfit.stripe:
        body += cutout([(0, 0.2), (0.11, 0.45), (-0.11, 0.45)], WHITE).at(z=0.252)
    return body + buckle + outfit.back


def _arm(outfit):
    sleeve = lathe(
        [(0.115, -0.33), (0.115, -0.25), (0.1, -0.24), (0.12, 0), (0.05, 0.08)],
        [WHITE, WHITE, outfit.coat, outfit.coat],
        6,
    )
    return sleeve + ball(0.115, outfit.skin, 6, 3).at(*HAND)


def _leg(outfit):
    leg = lathe(
        [(0.11, -0.4), (0.135, -0.24), (0.11, -0.24), (0.14, 0)],
        [outfit.boots, outfit.boots, outfit.trousers],
        6,
    )
    return leg + box(0.21, 0.14, 0.34, outfit.boots, 0.04).at(0, -HIP_HEIGHT, 0.05)


def add_figure(parent, outfit, position=(0, 0, 0)):
    """Hangs a figure from a node or a model."""
    hips = parent.add("Hips", position=(position[0], position[1] + HIP_HEIGHT, position[2]))
    torso = hips.add("Torso", _torso(outfit))
    torso.add("Head", _head(outfit), (0, 0.52, 0.01))
    for side, name, held in ((-1, "Left", outfit.left_hand), (1, "Right", outfit.right_hand)):
        hips.add("Leg" + name, _leg(outfit), (side * 0.15, 0, 0))
        arm = torso.add("Arm" + name, _arm(outfit), (side * 0.35, 0.42, 0), (0, 0, side * 14))
        arm.add("Hand" + name, held, HAND)


def pitches(*degrees):
    return [(angle, 0, 0) for angle in degrees]


def yaws(*degrees):
    return [(0, angle, 0) for angle in degrees]


def rolls(*degrees):
    return [(0, 0, angle) for angle in degrees]


def heights(*metres):
    return [(0, y, 0) for y in metres]


def steps(*metres):
    return [(0, 0, z) for z in metres]


GUARD = -35  # The arms' pitch when standing ready.


def add_idle(model):
    clip = model.clip("Idle", 2.4, loop=True)
    clip.move("Torso", *heights(0, -0.03, 0, -0.03)).turn("Head", *yaws(0, 12, 0, -12))
    for arm in ("ArmLeft", "ArmRight"):
        clip.turn(arm, *pitches(GUARD, GUARD + 7, GUARD, GUARD + 7))


def add_walk(model):
    clip = model.clip("Walk", 0.56, loop=True)
    clip.move("Hips", *heights(-0.03, 0.09, -0.03, 0.09))
    clip.turn("Torso", (9, 8, 0), (9, -8, 0))
    clip.turn("LegLeft", *pitches(-42, 42)).turn("LegRight", *pitches(42, -42))
    clip.turn("ArmLeft", *pitches(5, -65)).turn("ArmRight", *pitches(-65, 5))


def add_flinch(model):
    clip = model.clip("Hit", 0.45)
    clip.move("Hips", *steps(0, -0.22, -0.12, 0))
    clip.turn("Torso", *pitches(0, -24, 6, 0)).turn("Head", *pitches(0, -18, 10, 0))
    for arm, side in (("ArmLeft", -1), ("ArmRight", 1)):
        clip.turn(arm, (GUARD, 0, 0), (-50, 0, side * 50), (-20, 0, side * 15), (GUARD, 0, 0))


def add_fall(model):
    clip = model.clip("Die", 1.0)
    clip.move("Hips", (0, 0, 0), (0, 0.2, -0.05), (0, -0.2, 0.1), (0, -0.1, 0.1), (0, -0.2, 0.1))
    clip.turn("Hips", *pitches(0, -28, -88, -80, -86)).turn("Head", *yaws(0, 0, 0, 15, 35))
    clip.turn("LegLeft", *pitches(0, -30, -50, -20, 8)).turn(
        "LegRight", *pitches(0, 10, -25, -40, -10)
    )
    for arm, side in (("ArmLeft", -1), ("ArmRight", 1)):
        clip.turn(arm, (GUARD, 0, 0), (-90, 0, side * 30), *rolls(side * 75, side * 60, side * 70))
        clip.turn(arm.replace("Arm", "Hand"), *pitches(0, 20, 80, 80, 85))


# Every attack lands, or lets fly, halfway through.
ATTACK_SECONDS = 0.8


def add_swing(model):
    clip = model.clip("Attack", ATTACK_SECONDS)
    clip.move("Hips", *steps(0, -0.06, -0.1, 0.4, 0.38, 0.15, 0))
    clip.turn(
        "Torso",
        (0, 0, 0),
        (-8, 20, 0),
        (-14, 30, 0),
        (18, -25, 0),
        (20, -30, 0),
        (6, -10, 0),
        (0, 0, 0),
    )
    clip.turn("ArmRight", *pitches(GUARD, -130, -170, -70, -40, -35, GUARD))
    clip.turn("HandRight", *pitches(0, 10, 10, 55, 55, 20, 0))
    clip.turn("ArmLeft", *pitches(GUARD, -55, -60, 10, 15, -15, GUARD))
    clip.turn("LegLeft", *pitches(0, 0, -10, 30, 30, 10, 0)).turn(
        "LegRight", *pitches(0, 0, 10, -30, -30, -10, 0)
    )


def add_stabs(model):
    clip = model.clip("Attack", ATTACK_SECONDS)
    clip.move("Hips", *steps(0, -0.12, 0.2, 0.5, 0.5, 0.2, 0))
    clip.turn(
        "Torso",
        (0, 0, 0),
        (10, 30, 0),
        (14, 30, 0),
        (16, -35, 0),
        (16, 35, 0),
        (6, 10, 0),
        (0, 0, 0),
    )
    clip.turn("ArmRight", *pitches(GUARD, 30, 30, -100, 0, -20, GUARD))
    clip.turn("HandRight", *pitches(0, -30, -30, 85, 0, 0, 0))
    clip.turn("ArmLeft", *pitches(GUARD, -50, -40, 25, -100, -55, GUARD))
    clip.turn("HandLeft", *pitches(0, 0, 0, -25, 85, 30, 0))
    clip.turn("LegLeft", *pitches(0, -15, 20, 35, 30, 10, 0)).turn(
        "LegRight", *pitches(0, 15, -20, -35, -30, -10, 0)
    )


def add_shot(model):
    clip = model.clip("Attack", ATTACK_SECONDS)
    clip.turn("Hips", *yaws(0, 45, 55, 55, 50, 30, 0)).turn(
        "Head", *yaws(0, -40, -50, -50, -45, -25, 0)
    )
    aim = (-92, -42, 0)
    clip.turn("ArmLeft", (GUARD, 0, 0), aim, aim, aim, (-100, -42, 0), (-65, -25, 0), (GUARD, 0, 0))
    clip.turn("HandLeft", *pitches(0, 55, 55, 55, 62, 30, 0))
    clip.turn(
        "ArmRight",
        (GUARD, 0, 0),
        (-90, -85, 0),
        (-100, -50, 0),
        (-105, -35, 0),
        (-100, 30, 0),
        (-60, 10, 0),
        (GUARD, 0, 0),
    )
