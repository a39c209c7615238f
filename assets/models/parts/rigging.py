"""Masts, sails and flags. A mast's parts are made about its foot."""

import math

import numpy as np

from modelling.mesh import Mesh, join
from modelling.shapes import ball, cord, lathe, rod, sheet, tube
from modelling.space import lerp
from parts.palette import CREAM, DARK_WOOD, GOLD, WHITE, WOOD

CANVAS = [WHITE, CREAM]
BRACE = 16  # Yards are swung round a little, so that sails show from the side too.


def mast(height, wood=WOOD):
    profile = [(0.34, 0), (0.22, 0.35), (0.11, height)]
    return lathe(profile, wood, 6) + ball(0.19, GOLD, 6, 3).at(y=height)


def crows_nest(height, wood=WOOD):
    profile = [(0.3, -0.2), (0.6, 0), (0.68, 0.45), (0.74, 0.58), (0.56, 0.58), (0.5, 0.1)]
    return lathe(profile, [wood, wood, GOLD, GOLD, DARK_WOOD], 8).at(y=height)


def _canvas(point, colours, rows, columns):
    """Cloth through `point(across, down)`. A list of colours runs across it in stripes."""
    grid = [[point(i / columns, j / rows) for i in range(columns + 1)] for j in range(rows + 1)]
    if callable(colours):
        return sheet(grid, lambda row, column: colours(row, column).cloth)
    return sheet(grid, lambda row, column: colours[column % len(colours)].cloth)


def square_sail(top, width, drop, colours=CANVAS, emblem=None, ragged=False):
    """Hangs from a yard at the height `top`. `emblem` is a flat figure a metre wide."""

    def belly(x, y):
        across, down = np.clip(2 * x / width, -1, 1), (top - y) / drop
        return 0.26 + drop * 0.3 * np.sin(down * 2.45) * (1 - 0.5 * across**2)

    def point(across, down):
        x = (across - 0.5) * width * (0.86 + 0.18 * math.sin(down * 2))
        y = top - drop * down * (1 - 0.13 * math.sin(across * math.pi))
        if ragged and down == 1:
            y += drop * 0.13 * (round(across * 7) % 2)
        return x, y, belly(x, y)

    sail = _canvas(point, colours, 5, 7)
    if emblem:
        figure = emblem.scaled(drop * 0.66, drop * 0.66, 3).at(y=top - drop * 0.44)
        for side in (1, -1):
            face = figure.at(z=0.2).scaled(1, 1, side)
            sail += face.warped(lambda x, y, z: (x, y, z + belly(x, y)))
    yard = [(x * width, top, 0.22) for x in (-0.5, 0, 0.5)]
    return (sail + tube(yard, (0.08, 0.14, 0.08), DARK_WOOD, 5)).turned(yaw=BRACE)


def gaff_sail(foot, hoist, boom, colours=CANVAS, swing=-24):
    """A four-sided sail that trails behind its mast between two spars."""
    tack, clew = (0, foot, -0.2), (0, foot + 0.35, -boom)
    throat, peak = (0, foot + hoist, -0.2), (0, foot + hoist + boom * 0.42, -boom * 0.72)

    def point(across, down):
        flat = lerp(lerp(throat, peak, across), lerp(tack, clew, across), down)
        return flat + (boom * 0.2 * math.sin(across * 2.5) * math.sin(down * math.pi), 0, 0)

    spars = rod(tack, clew, 0.12, DARK_WOOD, 5) + rod(throat, peak, 0.1, DARK_WOOD, 5)
    return (_canvas(point, colours, 5, 5) + spars).turned(yaw=swing)


def jib(head, tack, clew, colours=CANVAS):
    """A three-sided sail, with the stay that it hangs from."""
    top, low = lerp(head, tack, 0.1), lerp(head, tack, 0.94)
    fullness = np.linalg.norm(np.subtract(clew, tack)) * 0.2

    def point(across, down):
        flat = lerp(top, lerp(low, clew, across), down)
        return flat + (fullness * math.sin(across * 2.3) * math.sin(down * 2.5), 0, 0)

    return _canvas(point, colours, 4, 3) + cord(head, tack, 0.04, DARK_WOOD)


def battened_sail(foot, height, width, colours, swing=-38):
    """A junk's sail: a fan of panels between bamboo battens."""
    panels = 5

    def point(across, down):
        up = 1 - down
        luff = (0, foot + height * 0.72 * up, width * (0.24 - 0.06 * up))
        reach = width * (0.72 + 0.2 * math.sin(up * 2.6) - 0.42 * up**3)
        flat = lerp(luff, (0, foot + 0.25 + height * up, -reach), across)
        return flat + (0.2 + width * 0.1 * math.sin(across * math.pi), 0, 0)

    sail = _canvas(point, lambda row, column: colours[row % len(colours)], panels, 4)
    battens = join(
        tube([point(i / 4, j / panels) for i in range(5)], 0.085, DARK_WOOD, 3)
        for j in range(panels + 1)
    )
    return (sail + battens).turned(yaw=swing)


def shrouds(hull, place, height):
    """The ropes that hold a mast, in the hull's own space."""
    top = hull.on_deck(place, lift=height)
    return join(
        cord(top, hull.on_rail(place - back / hull.length), 0.035, DARK_WOOD) for back in (0.5, 1.1)
    ).paired()


def pennant(length, colour, tail=0.0, emblem=None):
    """Flies along -Z from its pole, its top edge at the origin. `tail` 0 is pointed, 1 square."""
    hoist = length * 0.5

    def wave(z):
        return length * 0.07 * np.sin(z / length * 6)

    def point(across, down):
        z = -length * across
        return wave(z), hoist * ((0.5 - down) * (1 - across * (1 - tail)) - 0.5), z

    flag = _canvas(point, [colour], 1, 5)
    figure = (emblem or Mesh()).scaled(hoist * 0.85, hoist * 0.85, 2).at(z=0.04).turned(yaw=90)
    figure = figure.paired().at(0, -hoist / 2, -length / 2)
    return flag + figure.warped(lambda x, y, z: (x + wave(z), y, z))


def fly_flag(model, flag, position, name="Flag", heading=-35, parent=None):
    """Adds a flag that flutters in the model's Idle clip."""
    (parent or model).add(name, flag, position, (0, heading, 0))
    flutter = [(0, yaw, roll) for yaw, roll in ((-14, 3), (10, -3), (-6, 2), (16, -4))] * 2
    model.clip("Idle", 4, loop=True).turn(name, *flutter)
