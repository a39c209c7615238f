"""Things that stand about on decks, quays and beaches. Each is about a metre across."""

from modelling.mesh import join
from modelling.shapes import ball, box, circle, cone, cutout, hoop, lathe, rod, slab, tube
from parts.palette import CHARCOAL, DARK_WOOD, DECK, INK, IRON, LAMP, PALE_WOOD, WOOD


def barrel(wood=PALE_WOOD, sides=8):
    profile = [(0.34, 0), (0.42, 0.2), (0.44, 0.3), (0.44, 0.7), (0.42, 0.8), (0.34, 1)]

    def stave(band, side):
        return IRON if band in (1, 3) else wood.shade(1 - 0.1 * (side % 2))

    return lathe(profile, stave, sides, ends=(wood, wood.shade(1.15)))


def crate():
    post = box(0.16, 1, 0.16, WOOD).at(0.43, 0, 0.43)
    rails = join(box(0.7, 0.15, 0.1, WOOD).at(0, y, 0.45) for y in (0, 0.85))
    brace = rod((-0.36, 0.14, 0.43), (0.36, 0.86, 0.43), 0.08, PALE_WOOD)
    return box(0.88, 0.95, 0.88, DECK) + (post + rails + brace).around(4)


def parcel(wood=DECK):
    """A crate for the distance."""
    return box(0.9, 0.85, 0.9, wood) + box(0.94, 0.88, 0.2, WOOD) + box(0.2, 0.89, 0.94, WOOD)


def gun_barrel(metal=CHARCOAL):
    """Points along +Z."""
    profile = [(0.1, -0.55), (0.24, -0.4), (0.17, 0.55), (0.23, 0.6), (0.23, 0.72), (0.13, 0.72)]
    return lathe(profile, metal, 6, ends=(metal, INK)).turned(pitch=90)


def cannon():
    wheel = slab(circle(0.24, 6), 0.12, DARK_WOOD).turned(yaw=90).at(0.32, 0.22, 0)
    return box(0.52, 0.4, 0.9, WOOD) + wheel.paired() + gun_barrel().turned(pitch=-12).at(y=0.55)


def lantern(frame=DARK_WOOD):
    glass = lathe([(0.16, 0), (0.26, 0.42)], LAMP, 5, ends=(frame, None))
    return glass + cone(0.34, 0.26, frame, 5).at(y=0.42)


def anchor(metal=IRON):
    """Upright and a metre tall, flat in the XY plane."""
    arm = tube([(0, 0.04, 0), (0.2, 0.08, 0), (0.35, 0.2, 0), (0.4, 0.32, 0)], 0.055, metal, 5)
    fluke = slab([(0.27, 0.3), (0.5, 0.25), (0.44, 0.48)], 0.08, metal)
    shank = rod((0, -0.03, 0), (0, 0.82, 0), 0.06, metal, 6)
    stock = rod((0, 0.68, 0), (0.24, 0.68, 0), 0.045, metal, 5)
    knob = ball(0.07, metal, 5, 3).at(0.25, 0.68)
    eye = hoop(0.1, 0.04, metal, 8).turned(pitch=90).at(y=0.9)
    return shank + eye + (arm + fluke + stock + knob).paired()


def skull_and_bones(bone, ground):
    """A flat emblem a metre wide, centred, facing +Z."""
    skull = [(0.13, -0.12), (0.14, 0), (0.27, 0.1), (0.29, 0.28), (0.16, 0.44)]
    skull += [(-x, y) for x, y in reversed(skull)]
    shaft = cutout([(-0.42, -0.04), (0.42, -0.04), (0.42, 0.04), (-0.42, 0.04)], bone)
    knuckles = join(cutout(circle(0.06, 5), bone).at(0.42, y) for y in (-0.045, 0.045)).paired()
    bones = (shaft + knuckles).turned(roll=22).at(y=-0.28).paired()
    eyes = cutout(circle(0.08, 6), ground).at(0.12, 0.19).paired()
    nose = cutout([(-0.04, 0.02), (0.04, 0.02), (0, 0.1)], ground)
    return cutout(skull, bone) + bones + (eyes + nose).at(z=0.012)
