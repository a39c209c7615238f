"""The ground of an island, and the placing of things on it."""

import math
import random
from dataclasses import dataclass

import numpy as np

from modelling.colour import Colour
from modelling.mesh import Mesh, join
from modelling.model import Model
from modelling.shapes import fan, sheet
from modelling.space import bearing, unit
from parts.palette import EARTH, GRASS, MEADOW, SAND, WET_SAND

BEACH_HEIGHT = 0.55


@dataclass(frozen=True)
class Soil:
    sand: Colour = SAND
    wet_sand: Colour = WET_SAND
    bank: Colour = EARTH
    turf: Colour = GRASS
    high_turf: Colour = MEADOW


def _around(values, degrees):
    """Reads smoothly between values that are spread round the compass, from north."""
    place = degrees % 360 / 360 * len(values)
    share = (1 - math.cos(place % 1 * math.pi)) / 2
    return (
        values[int(place) % len(values)] * (1 - share)
        + values[(int(place) + 1) % len(values)] * share
    )


def _stitch(outer, inner):
    """Triangles between two rings that need not have as many points as each other."""
    triangles, i, j = [], 0, 0
    while i < len(outer) or j < len(inner):
        here, there = outer[i % len(outer)], inner[j % len(inner)]
        if j == len(inner) or (i < len(outer) and (i + 0.5) / len(outer) <= (j + 0.5) / len(inner)):
            i += 1
            triangles.append((here, outer[i % len(outer)], there))
        else:
            j += 1
            triangles.append((here, inner[j % len(inner)], there))
    return triangles


class Land:
    """A beach round a bank of turf.

    `coast` and `beach` list the shore's distance and the sand's width, clockwise from north.
    `hills` are (x, z, radius, height). `bank` is how high the turf lies above the sea.
    """

    def __init__(self, coast, beach, seed=0, bank=1.2, hills=(), soil=Soil(), facet=2.6):
        self._coast, self._beach, self._bank, self._hills = coast, beach, bank, hills
        self._chance = random.Random(seed)
        self._taken = []  # (x, z, radius) of what stands here.
        self._things = []
        count = round(2 * math.pi * np.mean(coast) / facet)
        self._bearings = [360 * (i + self._chance.uniform(-0.2, 0.2)) / count for i in range(count)]
        self.shores = [[bearing(b, _around(coast, b)) for b in self._bearings]]
        self.ground = self._shore(soil) + self._turf(soil, facet).mottled(0.025, seed)

    def _turf_edge(self, degrees):
        return _around(self._coast, degrees) - _around(self._beach, degrees)

    def _turf_point(self, degrees, distance):
        x, z = bearing(degrees, distance)
        y = self._bank
        for hill_x, hill_z, radius, height in self._hills:
            nearness = max(0, 1 - math.hypot(x - hill_x, z - hill_z) / radius)
            y += height * nearness**2 * (3 - 2 * nearness)
        return x, y, z

    def _shore(self, soil):
        rows = []
        for b in self._bearings + self._bearings[:1]:
            coast, edge = _around(self._coast, b), self._turf_edge(b)
            top = self._turf_point(b, edge)[1]
            foot = edge + min(0.2 + top * 0.15, (coast - edge) * 0.6)
            profile = [(coast + 0.7, -0.6), (coast, 0), (coast - (coast - foot) * 0.25, 0.25)]
            profile += [(foot, BEACH_HEIGHT), (edge + 0.05, top - 0.35), (edge + 0.22, top - 0.28)]
            rows.append(
                [(bearing(b, r)[0], y, bearing(b, r)[1]) for r, y in profile + [(edge, top)]]
            )
        colours = [soil.wet_sand, soil.wet_sand, soil.sand, soil.bank, soil.turf, soil.turf]

        def colour(band, side):
            return colours[band].shade(1 - 0.08 * (side % 2)) if band == 3 else colours[band]

        return sheet(np.swapaxes(rows, 0, 1), colour)

    def _turf(self, soil, facet):
        count = max(2, round((np.mean(self._coast) - np.mean(self._beach)) / facet))
        rings = [[self._turf_point(b, self._turf_edge(b)) for b in self._bearings]]
        for ring in range(count - 1, 0, -1):
            points = max(5, round(len(self._bearings) * 0.9 * ring / count))
            spots = [
                (
                    360 * (i + self._chance.uniform(-0.2, 0.2)) / points,
                    ring + self._chance.uniform(-0.2, 0.2),
                )
                for i in range(points)
            ]
            rings.append(
                [self._turf_point(b, self._turf_edge(b) * out / count) for b, out in spots]
            )
        triangles = [t for outer, inner in zip(rings, rings[1:]) for t in _stitch(outer, inner)]
        triangles += list(fan(rings[-1], soil.turf).triangles)
        return Mesh.of(triangles, [self._turf_colour(soil, t, facet) for t in triangles])

    def _turf_colour(self, soil, triangle, facet):
        """Paler on high ground, and in broad patches."""
        x, y, z = np.mean(triangle, axis=0)
        patch = math.sin(x / facet * 0.6 + 2 * math.sin(z / facet * 0.35)) * math.cos(
            z / facet * 0.5
        )
        return soil.turf.mix(soil.high_turf, np.clip(round(y - self._bank + patch * 2), -1, 3) / 3)

    def spot(self, x, z, lift=0.0):
        """The point on the ground, or on the water where there is none."""
        return x, max(0.0, self.ground.height_at(x, z)) + lift, z

    def reserve(self, x, z, radius):
        """Keeps `scatter` away."""
        self._taken.append((x, z, radius))

    def raise_ground(self, mesh, x, z):
        """Adds a mountain or a terrace that other things can stand on."""
        self.ground += mesh.at(x, self._bank, z)
        self.reserve(x, z, mesh.bounds()[1][0] * 0.8)

    def put(self, mesh, x, z, yaw=0.0, scale=1.0, y=None):
        """Stands a mesh on the ground, or at the height `y`, and returns where."""
        spot = self.spot(x, z) if y is None else (x, y, z)
        mesh = mesh.scaled(scale)
        feet = mesh.triangles[mesh.triangles[:, :, 1] < 1]
        self.reserve(x, z, np.hypot(feet[:, 0], feet[:, 2]).max(initial=0.5) * 0.85)
        self._things.append(mesh.turned(yaw=yaw).at(*spot))
        return spot

    def put_offshore(self, mesh, x, z, scale=1.0):
        """A rock in the sea, a metre in radius before scaling, with a shoreline of its own."""
        self.put(mesh, x, z, self._chance.uniform(0, 360), scale, y=0)
        self.shores.append([np.add((x, z), bearing(45 * i, scale)) for i in range(8)])

    def scatter(self, make, count, room=1.0, scale=(0.8, 1.15), within=None, on_beach=False):
        """Puts up to `count` of `make(seed)` on free ground, perhaps `within` (x, z, radius)."""
        chance = self._chance
        for _ in range(count * 40):
            degrees = chance.uniform(0, 360)
            edge = self._turf_edge(degrees)
            if on_beach:
                distance = edge + _around(self._beach, degrees) * chance.uniform(0.4, 0.65)
            else:
                distance = (edge - 0.6) * math.sqrt(chance.random())
            x, z = bearing(degrees, distance)
            if within and math.dist((x, z), within[:2]) > within[2]:
                continue
            if any(math.dist((x, z), other[:2]) < other[2] + room for other in self._taken):
                continue
            self.put(
                make(chance.randrange(1000)), x, z, chance.uniform(0, 360), chance.uniform(*scale)
            )
            count -= 1
            if count == 0:
                return

    def path(self, points, width=1.2, colour=SAND):
        """Lays a track along a smooth curve near (x, z) points, and returns that curve."""
        curve = np.array(points, dtype=float)
        while np.linalg.norm(np.diff(curve, axis=0), axis=1).max() > width * 1.2:
            cuts = np.stack(
                [curve[:-1] * 0.75 + curve[1:] * 0.25, curve[:-1] * 0.25 + curve[1:] * 0.75], axis=1
            )
            curve = np.vstack([curve[:1], cuts.reshape(-1, 2), curve[-1:]])
        sideways = unit(np.gradient(curve, axis=0))[:, ::-1] * (1, -1) * width / 2
        rows = [
            [self.spot(*(point + side * way), lift=0.12) for way in (1, -1)]
            for point, side in zip(curve, sideways)
        ]
        self._things.append(sheet(rows, colour))
        for x, z in curve:
            self.reserve(x, z, width / 2)
        return curve

    def model(self, name):
        return Model(name, self.ground + join(self._things), self.shores)
