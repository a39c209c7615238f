"""Fish, the place where they gather, and the tackle to catch them with."""

from modelling.colour import colour
from modelling.mesh import join
from modelling.model import Model
from modelling.shapes import ball, circle, cone, cutout, hoop, lathe, loft, rod, slab, tube
from modelling.space import bearing
from parts.figure import heights, yaws
from parts.landmarks import add_gulls
from parts.palette import (
    BLUE, BRASS, CORAL, CREAM, DARK_WOOD, GOLD, INK, IRON, NAVY, ORANGE, PALE_WOOD, PURPLE, STEEL,
    WATER, WHITE,
)  # fmt: skip

TAIL_ROOT = -0.36


def _fin(outline, colour):
    """Upright along the spine, from (z, y) points."""
    return cutout(outline, colour.cloth).turned(yaw=-90)


def _body(back, belly, fins, depth, girth, stripe=None):
    shape = (
        (TAIL_ROOT, 0.2),
        (-0.22, 0.62),
        (-0.1, 0.88),
        (0.04, 1),
        (0.17, 0.98),
        (0.36, 0.68),
        (0.5, 0.15),
    )
    rings = [
        [(x * girth * size, y * depth * size, z) for x, y in (bearing(45 * i) for i in range(8))]
        for z, size in shape
    ]

    def scales(band, side):
        if stripe and band in (1, 3):
            return stripe
        return back.mix(belly, (0, 0.3, 0.9, 1)[min(side, 7 - side)])

    eye = slab(circle(0.055, 6), 0.04, WHITE) + slab(circle(0.032, 6), 0.055, INK)
    flipper = (
        _fin([(0, 0), (-0.2, 0.03), (-0.15, -0.1)], fins)
        .turned(yaw=-40)
        .at(girth * 0.9, -depth * 0.25, 0.18)
    )
    dorsal = _fin(
        [
            (0.2, depth * 0.85),
            (0.02, depth + 0.14),
            (-0.2, depth * 0.7 + 0.1),
            (-0.22, depth * 0.5),
        ],
        fins,
    )
    return (
        loft(rings, scales)
        + (eye.turned(yaw=70).at(girth * 0.68, depth * 0.22, 0.33) + flipper).paired()
        + dorsal
    )


def _tail(fins):
    return _fin([(0.04, 0), (-0.28, 0.23), (-0.19, 0), (-0.28, -0.23)], fins)


def fish(name, back, belly, fins, depth, girth, stripe=None, extra=None, length=1.0):
    model = Model(name)
    mesh = _body(back, belly, fins, depth, girth, stripe)
    body = model.add("Body", mesh + extra if extra else mesh)
    body.add("Tail", _tail(fins), (0, 0, TAIL_ROOT))
    body.add("Mouth", position=(0, 0, 0.5))
    for clip, seconds, vigour in (("Idle", 0.8, 1), ("Struggle", 0.26, 2)):
        beat = model.clip(clip, seconds, loop=True)
        beat.turn("Body", *yaws(-7 * vigour, 7 * vigour)).turn(
            "Tail", *yaws(0, -26 * vigour, 0, 26 * vigour)
        )
    return model.resize(length)


MACKEREL = (colour("#2E7FA8"), WHITE, STEEL, 0.16, 0.11)
SNAPPER = (CORAL, colour("#FFD0B0"), ORANGE, 0.24, 0.13)
BUTTERFLY = (GOLD, CREAM, NAVY, 0.32, 0.1, NAVY)


def swordfish():
    sword = cone(0.035, 0.5, NAVY, 4).turned(pitch=90).at(z=0.46)
    sail = _fin(
        [(0.26, 0.1), (0.2, 0.42), (0, 0.4), (-0.25, 0.2), (-0.25, 0.05)], PURPLE.mix(BLUE, 0.5)
    ).at(0.005)
    return fish(
        "Swordfish", BLUE.shade(0.8), WHITE, NAVY, 0.15, 0.12, extra=sword + sail, length=1.6
    )


def pufferfish():
    spike = cone(0.035, 0.13, CREAM, 3)
    spikes = join(
        spike.at(y=0.28).turned(pitch=pitch).turned(roll=45 * i + pitch)
        for i in range(8)
        for pitch in (-28, 2, 30)
    )
    return fish(
        "Pufferfish",
        colour("#C9B04A"),
        CREAM,
        ORANGE,
        0.32,
        0.32,
        extra=spikes.at(z=0.08),
        length=0.8,
    )


def fishing_spot():
    """A shoal that circles at the surface under gulls, with two fish that leap in turn."""
    model = Model("FishingSpot")
    ripples = join(
        hoop(radius, 0.06, WHITE.mix(WATER, 0.3), 18, 3).scaled(1, 0.4, 1) for radius in (1.5, 2.9)
    )
    model.add("Ripples", ripples, (0, 0.08, 0))

    def swimmer(kind):
        return (_body(*kind) + _tail(kind[2]).at(z=TAIL_ROOT)).scaled(1.4)

    shoal = join(
        swimmer(kind).at(-2.2).turned(yaw=yaw)
        for kind, yaw in ((SNAPPER, 0), (BUTTERFLY, 120), (MACKEREL, 240))
    )
    model.add("Shoal", shoal, (0, 0.06, 0))
    add_gulls(model, (0, 3.6, 0), 2.2, size=0.6)
    idle = model.clips["Idle"].spin("Shoal", (0, 1, 0)).grow("Ripples", *[0.92, 1.08] * 3)
    for name, kind, yaw, start in (("Leaper1", SNAPPER, 70, 0), ("Leaper2", MACKEREL, 230, 170)):
        arc = model.add(name + "Arc", position=(0, -0.1, 0), angles=(0, yaw, 0))
        arc.add(name, swimmer(kind).at(y=1.3), angles=(start, 0, 0))
        idle.spin(name, (1, 0, 0), turns=3)
    return model


def fishing_rod():
    """Held at the origin, pointing forward and up."""
    spine = [(0, 0.62 * z - 0.07 * z * z, z) for z in (-0.35, 0.25, 0.32, 1, 1.07, 1.8, 1.87, 2.6)]
    radii = (0.06, 0.06, 0.045, 0.038, 0.038, 0.028, 0.028, 0.016)
    pole = tube(spine, radii, [DARK_WOOD, GOLD, PALE_WOOD, CORAL, PALE_WOOD, CORAL, PALE_WOOD], 6)
    guides = join(
        hoop(0.045, 0.012, STEEL, 6, 3).turned(pitch=70).at(x, y - 0.06, z)
        for x, y, z in spine[3::2]
    )
    model = Model("FishingRod", pole + guides)
    spool = lathe(
        [(0.14, -0.07), (0.14, -0.04), (0.09, -0.04), (0.09, 0.04), (0.14, 0.04), (0.14, 0.07)],
        [BRASS, BRASS, WHITE, BRASS, BRASS],
    )
    crank = rod((0.09, 0, 0), (0.09, 0.15, 0), 0.018, IRON)
    crank += rod((0.08, 0.15, 0), (0.2, 0.15, 0), 0.03, CORAL)
    model.add("Reel", spool.turned(roll=90) + crank, (0, 0.04, 0.36))
    model.add("Tip", position=spine[-1])
    model.clip("Reel", 0.4, loop=True).spin("Reel", (1, 0, 0))
    return model


def fishing_float():
    quill = lathe(
        [(0.02, -0.4), (0.03, 0.38), (0.055, 0.4), (0.03, 0.52)], [DARK_WOOD, GOLD, GOLD], 5
    )
    model = Model("Float")
    cork = ball(0.2, [WHITE] * 3 + [CORAL] * 3, 8, 6).at(y=0.06)
    model.add("Body", cork + quill).add("Tip", position=(0, 0.52, 0))
    model.clip("Idle", 1.6, loop=True).move("Body", *heights(0.03, -0.04))
    return model


MODELS = {
    "fish/mackerel": lambda: fish("Mackerel", *MACKEREL),
    "fish/snapper": lambda: fish("Snapper", *SNAPPER),
    "fish/butterfly": lambda: fish("ButterflyFish", *BUTTERFLY, length=0.8),
    "fish/puffer": pufferfish,
    "fish/swordfish": swordfish,
    "props/fishing_spot": fishing_spot,
    "props/rod": fishing_rod,
    "props/float": fishing_float,
}
