"""The map saga's three islands. A road winds up each from the south, past twelve levels."""

import math
import random

import numpy as np

from modelling.colour import colour
from modelling.shapes import cone, lathe
from modelling.space import bearing
from parts import buildings
from parts.land import Land, Soil
from parts.landmarks import add_gulls, add_lighthouse, add_volcano

from parts.nature import (
    bush, dead_tree, fern, flower, palm, peak, pine, rock, rocks, starfish, tree,
)  # fmt: skip
from parts.palette import (
    BASALT, BLUE, CORAL, CREAM, EARTH, GOLD, GRASS, LAVA, NAVY, ORANGE, PINK, PURPLE, ROCK, SAND,
    SNOW, STONE, WATER, WHITE,
)  # fmt: skip
from saga_sites import RADIUS, SCALE

LEVELS = 12
ROAD = [
    (2, -37),
    (-9, -33),
    (-13, -23),
    (-2, -17),
    (13, -15),
    (14, -3),
    (0, 0),
    (-14, 3),
    (-14, 15),
    (-2, 18.5),
    (9, 19),
    (10, 23),
]
CLEARINGS = {"Area1": (3, -26.5), "Area2": (-7, -8.5), "Area3": (2, 9.5), "Ruins": (10, 29)}
SUMMIT = (-7, 30)


def _coast(seed, hand, inlets):
    """A rounded oblong. `inlets` are (bearing, depth), and a negative depth makes a cape."""
    chance = random.Random(seed)
    distances = []
    for degrees in range(0, 360, 10):
        x, z = bearing(degrees)
        plain = (abs(x / 27.5) ** 2.8 + abs(z / 45) ** 2.8) ** (-1 / 2.8)
        cut = sum(
            depth * math.exp(-(((degrees - hand * at % 360) / 13) ** 2)) for at, depth in inlets
        )
        distances.append(plain - cut + chance.uniform(-0.8, 0.8))
    return distances


class SagaIsland:
    """The road, level stones and clearings that all three share. `hand` -1 mirrors the layout."""

    def __init__(self, seed, hand, soil, road, bank, inlets):
        self.hand = hand
        hills = [
            (hand * x, z, radius, height)
            for x, z, radius, height in ((19, 8, 9, 3.5), (-20, -10, 7, 2.6), (16, -27, 7, 2.4))
        ]
        coast = _coast(seed, hand, inlets)
        beach = (2.4, 3, 3.6, 3, 4, 4.5, 5.5, 4.5, 3.6, 3.4, 3, 3)
        self.land = land = Land(coast, beach, seed, bank, hills, soil, facet=3)
        self._sockets = {}
        for name, (x, z) in CLEARINGS.items():
            land.reserve(hand * x, z, RADIUS + 0.6)
            self._sockets[name] = land.spot(hand * x, z)

        curve = land.path([(hand * x, z) for x, z in ROAD], 2, road)
        travelled = np.concatenate([[0], np.linalg.norm(np.diff(curve, axis=0), axis=1).cumsum()])
        stone = lathe([(2, -0.5), (1.9, 0.3), (1.65, 0.42)], [ROCK, STONE], 10, (None, CREAM))
        for level, distance in enumerate(np.linspace(3, travelled[-1] - 6, LEVELS), 1):
            x, z = (np.interp(distance, travelled, values) for values in curve.T)
            land.put(stone, x, z)
            land.reserve(x, z - 2, 2.6)  # No tree may hide it from the south.
            self._sockets[f"Level{level}"] = land.spot(x, z, 0.42)

        landing = -coast[len(coast) // 2] + 3.5
        land.put(buildings.pier(8, 2.2, 0.9), 0, landing, y=0)
        land.put(buildings.rowing_boat(CORAL), hand * 3, landing - 6, 12, y=0)
        self._sockets["Berth"] = (-hand * 5.5, 0, landing - 7.5)

    def place(self, x, z):
        return self.hand * x, z

    def ring_with_rocks(self, stone, cap=None):
        for seed, (x, z, size) in enumerate(
            [(31, 26, 2.2), (27, 31, 1.2), (-29, -33, 2), (19, -45, 1.6), (-26, 39, 2.4)]
        ):
            self.land.put_offshore(rock(seed, stone, 1.6, cap), *self.place(x, z), size)

    def model(self, name):
        model = self.land.model(name)
        for socket, position in self._sockets.items():
            model.add(socket, position=position)
        return model


def palmhaven():
    island = SagaIsland(
        21, 1, Soil(), SAND, 1.3, [(255, 8.5), (225, -5), (48, 7), (105, -4), (290, -3)]
    )
    land = island.land
    land.raise_ground(peak(9, 14, 2, sides=9), *SUMMIT)
    land.raise_ground(peak(5.5, 8, 4), -15, 25)
    land.raise_ground(peak(5, 7, 5), 1, 36.5)
    land.raise_ground(peak(4.6, 7.5, 7), 17, 8)
    land.put(
        lathe([(3.3, -0.3), (3, 0.12), (2.6, 0.14)], SAND, 9, (None, WATER)).roughened(
            (0.3, 0, 0.3)
        ),
        5.5,
        -8.5,
    )
    land.put(buildings.tent(), 14.5, -24, 30)
    land.put(buildings.campfire(), 12.5, -27)
    island.ring_with_rocks(ROCK, GRASS)
    land.scatter(lambda seed: palm(seed, 4.4), 12, 2)
    land.scatter(lambda seed: palm(seed, 4.4), 10, 2, on_beach=True)
    land.scatter(tree, 12, 1.6)
    land.scatter(lambda seed: bush(seed, blossom=(PINK, GOLD)[seed % 2]), 20)
    land.scatter(lambda seed: flower((WHITE, PINK)[seed % 2]), 30, 0.4)
    land.scatter(rocks, 6, on_beach=True)
    land.scatter(lambda seed: starfish(CORAL), 8, on_beach=True)
    model = island.model("Palmhaven")
    add_gulls(model, (6, 14, 20), 12, size=1.3)
    return model.resize(SCALE)


def emberpeak():
    soil = Soil(colour("#B9A28A"), colour("#9A8674"), BASALT, colour("#BDBE5A"), colour("#E6B558"))
    island = SagaIsland(
        22, -1, soil, colour("#8C7466"), 1.8, [(85, 5), (118, -7), (240, 7), (310, -5), (55, -4)]
    )
    land = island.land
    x, z = island.place(*SUMMIT)
    land.reserve(x, z, 10)
    crags = (BASALT.mix(EARTH, 0.5), BASALT.mix(EARTH, 0.25), BASALT, BASALT)
    land.raise_ground(peak(4.6, 8, 7, crags, 6), *island.place(17, 8))
    land.raise_ground(peak(3.4, 5.5, 3, crags, 6), *island.place(15, -27))
    pool = lathe([(3.3, -0.3), (3, 0.45), (2.5, 0.2)], BASALT, 9, (None, LAVA)).roughened(
        (0.3, 0, 0.3)
    )
    land.put(pool + rock(1, BASALT).scaled(0.6).at(0.6, 0.1), *island.place(5.5, -8.5))
    land.put(buildings.stone_head(BASALT.shade(1.3)), *island.place(-18, -13), 20, 1.4)
    island.ring_with_rocks(BASALT)
    land.scatter(lambda seed: tree(seed, (CORAL, ORANGE)[seed % 2]), 20, 1.6)
    land.scatter(lambda seed: palm(seed, 4.2), 6, 1.8)
    land.scatter(dead_tree, 10)
    land.scatter(lambda seed: rocks(seed, BASALT, 1.8), 14, 1.4)
    land.scatter(lambda seed: fern(ORANGE), 14, 0.8)
    land.scatter(lambda seed: rocks(seed, BASALT), 8, on_beach=True)
    model = island.model("Emberpeak")
    add_volcano(model, (x, 1.7, z), 1.25)
    return model.resize(SCALE)


def stormcrown():
    soil = Soil(
        colour("#DDD8C6"), colour("#BDBBAE"), ROCK.shade(0.85), colour("#58AD7E"), colour("#8CCB9C")
    )
    island = SagaIsland(
        23, 1, soil, STONE, 2.8, [(142, -7), (112, 5), (232, 6), (268, -6), (300, 4), (65, -6)]
    )
    land = island.land
    slate = ROCK.mix(BLUE, 0.15)
    snowy = (slate.shade(0.85), slate, SNOW, SNOW)
    land.raise_ground(peak(8.5, 19, 2, snowy, 7), *SUMMIT)
    land.raise_ground(peak(5.5, 12, 4, snowy, 6), -15, 25)
    land.raise_ground(peak(5, 12, 5, snowy, 6), 1, 36.5)
    land.raise_ground(peak(4.6, 9, 7, snowy, 6), 17, 8)
    land.put(
        rock(1, slate, 2.6).scaled(0.55).at(z=2.4).around(7)
        + cone(0.6, 2.4, PURPLE.mix(WHITE, 0.3).glowing, 4),
        5.5,
        -8.5,
    )
    lamp = land.put(buildings.lighthouse(NAVY.mix(BLUE, 0.4)), 16, -27, 20, 0.9)
    island.ring_with_rocks(slate, SNOW)
    land.scatter(lambda seed: pine(seed, tips=SNOW), 12, 1.3, within=(0, 35, 24))
    land.scatter(pine, 36, 1.3)
    land.scatter(lambda seed: rocks(seed, slate), 10, 1.3)
    land.scatter(lambda seed: bush(seed, PURPLE.mix(PINK, 0.4)), 12, scale=(0.6, 0.9))
    land.scatter(lambda seed: flower(), 20, 0.4)
    model = island.model("Stormcrown")
    add_lighthouse(model, lamp, 0.9)
    add_gulls(model, (14, 15, -24), 8, size=1.3)
    return model.resize(SCALE)


MODELS = {"saga/island_1": palmhaven, "saga/island_2": emberpeak, "saga/island_3": stormcrown}
