"""Landmarks with a part that moves. Each adds its nodes, and their share of the Idle clip."""

import numpy as np

from modelling.colour import colour
from modelling.mesh import join
from modelling.shapes import cone, lathe
from parts.buildings import LIGHTHOUSE_LAMP, WINDMILL_HUB, windmill, windmill_sails
from parts.nature import gull, lump
from parts.palette import BASALT, GOLD, LAVA

IDLE_SECONDS = 8
SMOKE = colour("#E4E0E2")


def _idle(model):
    return model.clip("Idle", IDLE_SECONDS, loop=True)


def add_lighthouse(model, foot, scale=1.0):
    """Marks the lamp of a lighthouse that stands at `foot`."""
    model.add("Lamp", position=np.add(foot, (0, LIGHTHOUSE_LAMP * scale, 0)))


def add_gulls(model, centre, radius, size=1.0):
    places = ((0, 1, 0), (50, 0.8, 0.9), (200, 1.1, -0.7))
    flock = join(
        gull().scaled(size).turned(roll=15).at(-radius * out, y * size).turned(yaw=yaw)
        for yaw, out, y in places
    )
    model.add("Gulls", flock, centre)
    _idle(model).spin("Gulls", (0, 1, 0))


def add_windmill(model, foot, scale=1.0):
    model.root.mesh += windmill().scaled(scale).at(*foot)
    model.add(
        "MillSails", windmill_sails().scaled(scale), np.add(foot, np.multiply(WINDMILL_HUB, scale))
    )
    _idle(model).spin("MillSails", (0, 0, 1))


def add_volcano(model, foot, scale=1.0):
    """A smoking cone, eight metres in radius and ten high before scaling."""
    sides = 18
    flows = {
        8: 0,
        11: 2,
        5: 3,
        15: 2,
        1: 1,
    }  # The band that the lava reaches on each of these sides.
    profile = [
        (8.4, -0.4),
        (6.5, 1.8),
        (4.9, 4.2),
        (3.7, 6.8),
        (2.9, 9),
        (2.6, 9.9),
        (2, 9.8),
        (1.7, 9.1),
    ]

    def face(band, side):
        if band >= flows.get(side, len(profile)):
            return LAVA.mix(GOLD, band * 0.07)
        return BASALT.mix(colour("#9A7862"), max(0, 1 - band / 4)).shade(1 - 0.08 * (side % 2))

    cone = lathe(profile, face, sides, (None, LAVA.mix(GOLD, 0.6))).roughened(0.3, 2)
    model.root.mesh += cone.scaled(scale).at(*foot)

    # Each puff swells and drifts into the place of the next, and the last one fades away.
    sizes = (0, 1, 1.4, 1.7, 0)
    places = (
        np.array([(0, 9, 0), (0.2, 11.2, 0), (1, 13, 0.3), (2.6, 14.8, 0.6), (4.6, 16, 1)]) * scale
    )
    for i in range(len(sizes) - 1):
        name, size = f"Smoke{i + 1}", max(sizes[i], 0.1)
        puff = lump(1, SMOKE, 1, 7) + lump(0.65, SMOKE, 2).at(0.85, -0.2)
        model.add(name, puff.scaled(size * scale), places[i] + foot)
        _idle(model).drift(name, places[i + 1] - places[i], max(sizes[i + 1], 0.1) / size)
