"""The islets that ships steer round in a sea battle. Each fills a circle ten metres in radius."""

from modelling.mesh import join
from modelling.model import Model
from modelling.shapes import circle
from parts.buildings import tower
from parts.goods import barrel, cannon
from parts.land import Land, Soil
from parts.nature import bush, palm, peak, rock, rocks, starfish
from parts.palette import CORAL, GRASS, PINK, ROCK, TILE

SCALE = 1.25


def _islet(seed, beach=(2, 3, 3.4, 2.4, 2), **options):
    return Land((8, 7.3, 8.2, 7.4, 8, 7.2, 7.9), beach, seed, facet=2.2, **options)


def palms():
    land = _islet(1, hills=[(0, 1, 5, 1.2)])
    for seed, (x, z, yaw) in enumerate([(-2.4, 0, 260), (2, 2, 60), (1, -2.2, 150)]):
        land.put(palm(seed, 4.4 + seed * 0.5), x, z, yaw)
    land.put(rocks(1), -3.6, -4.4)
    land.scatter(lambda seed: bush(seed, blossom=PINK), 3, 0.6)
    land.scatter(lambda seed: starfish(CORAL), 2, on_beach=True)
    return land.model("Palms").resize(SCALE)


def crag():
    land = _islet(2, (1.4, 2, 2.4, 1.6), soil=Soil(bank=ROCK))
    land.raise_ground(peak(4, 6, 4, (ROCK.shade(0.9), ROCK, ROCK, GRASS), 7), -0.6, 0.8)
    land.put(rocks(4, cap=GRASS), 3, -2, scale=1.5)
    land.put(palm(3, 4), -3, -3.6, 220)
    land.scatter(bush, 3, 0.6)
    return land.model("Crag").resize(SCALE)


def watchtower():
    land = _islet(3, (1.6, 2, 3, 2), bank=1.5, soil=Soil(bank=ROCK))
    land.put(tower(1.7, 5, roof=TILE), 0.6, 1)
    land.put(cannon(), -2.4, -2.4, 220, 1.4)
    land.put(barrel(), 2.6, -2.4)
    land.put(palm(4, 4.2), -3.4, 2, 290)
    land.scatter(bush, 3, 0.6)
    return land.model("Watchtower").resize(SCALE)


def sea_stacks():
    stacks = [
        (0, 1, 4.6, 1.7),
        (4.6, -2, 3, 1.5),
        (-4.6, -1.6, 3.2, 1.2),
        (-0.4, -5.2, 2.4, 0.9),
        (-3, 5.2, 2.4, 1.1),
        (4, 4.6, 2.6, 0.9),
    ]
    mesh = join(
        rock(seed, height=height, cap=GRASS if height > 1.3 else None).scaled(radius).at(x, 0, z)
        for seed, (x, z, radius, height) in enumerate(stacks)
    )
    mesh += palm(2, 3).at(0, mesh.height_at(0, 1), 1)
    shores = [[(x + dx, z + dz) for dx, dz in circle(radius * 0.95)] for x, z, radius, _ in stacks]
    return Model("SeaStacks", mesh, shores).resize(SCALE)


MODELS = {f"arena/{make.__name__}": make for make in (palms, crag, watchtower, sea_stacks)}
