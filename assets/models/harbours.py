"""The hub's harbour island, and the home bay that rises beside the ship on the map."""

from modelling.mesh import join
from modelling.shapes import box, cord, cylinder, rod
from parts import buildings
from parts.buildings import house, hut, pier, rowing_boat, stall, tower
from parts.goods import barrel, crate, lantern, parcel
from parts.land import Land
from parts.landmarks import add_gulls, add_lighthouse, add_windmill
from parts.nature import bush, flower, palm, peak, rock, rocks, starfish, tree
from parts.palette import (
    BLUE, CORAL, CREAM, DARK_WOOD, GOLD, GRASS, LEAF, MEADOW, NAVY, PALE_WOOD, PINK, ROCK, ROPE,
    STONE, TEAL, TILE, WATER, WHITE, WOOD,
)  # fmt: skip
from parts.rigging import fly_flag, pennant

SCALE = 1.6  # At this size the houses suit a ship moored before them.
QUAY_HEIGHT = 1.3


def _quay(length, depth):
    wall = box(length, QUAY_HEIGHT + 0.8, depth, ROCK).at(y=-1)
    coping = box(length + 0.3, 0.25, depth + 0.3, STONE, 0.08).at(y=QUAY_HEIGHT - 0.25)
    fender = cylinder(0.2, 2.4, WOOD, 5).at(0, -0.7, -depth / 2 - 0.2)
    return (
        wall + coping + join(fender.at(length * share) for share in (-0.46, -0.23, 0, 0.23, 0.46))
    )


def _crane():
    frame = rod((0, 0, 0), (0, 4.2, 0), 0.24, WOOD)
    frame += rod((0, 3.4, 0.8), (0, 4.8, -2.8), 0.18, PALE_WOOD)
    frame += rod((0, 2, 0), (0, 4.1, -1.3), 0.12, WOOD) + box(1.2, 0.4, 1.2, DARK_WOOD, 0.1)
    return (
        frame
        + cord((0, 4.7, -2.6), (0, 2.8, -2.6), 0.05, ROPE)
        + crate().turned(yaw=20).at(0, 1.9, -2.6)
    )


def _lamp_post():
    return rod((0, 0, 0), (0, 2, 0), 0.08, NAVY) + lantern(NAVY).at(y=2)


def _cargo():
    return (
        parcel()
        + parcel(PALE_WOOD).turned(yaw=20).at(0.3, 0.85)
        + parcel().at(1, 0, 0.1)
        + barrel().at(-1, 0, -0.2)
    )


def _build_quay(land, z, length):
    """A quay whose front lies at `z`, with what stands on it."""
    depth = 5
    land.put(_quay(length, depth), 0, z + depth / 2, y=0)
    half = length / 2
    land.shores.append([(-half, z), (-half, z + depth), (half, z + depth), (half, z)])
    land.put(_crane(), half - 1.4, z + 1.2, 25, y=QUAY_HEIGHT)
    land.put(_cargo(), half - 4.2, z + 1.6, y=QUAY_HEIGHT)
    land.put(_lamp_post(), -half + 0.6, z + 0.6, y=QUAY_HEIGHT)


def harbour_island():
    coast = (24, 25.5, 23, 25, 23.5, 26, 27, 13.5, 12, 13.5, 23, 26, 22.5, 25, 23, 25)
    beach = (2, 2, 2.5, 3, 3, 3, 3, 2, 2, 2, 6, 6, 3, 2, 2, 2)
    land = Land(
        coast, beach, 11, hills=[(0, 12, 17, 4), (19, -11, 9, 1.8), (-15, 6, 9, 2)], facet=3
    )
    land.raise_ground(peak(9.5, 15, 2, (LEAF, GRASS, GRASS, MEADOW), 9), 3, 14)
    land.raise_ground(peak(6.5, 9.5, 6), -6.5, 15.5)
    land.raise_ground(peak(5.5, 7, 8), 12, 11)
    land.path([(0, -9), (0, -4), (-1.5, 0), (-1, 4)], 2, STONE)
    land.path([(1, -8), (8, -7.6), (13, -7), (17, -10)], 1.4)
    land.path([(-1, -7.5), (-8, -6.6), (-13, -3), (-15, 3)], 1.4)
    for y in (-4, 1):
        land.reserve(0, y, 3)
    _build_quay(land, -14, 15)
    land.put(pier(9, 2.2, QUAY_HEIGHT - 0.1), -5, -14, y=0)
    land.put(stall(), -3, -10.4, y=QUAY_HEIGHT)
    land.put(rowing_boat(CORAL), -8.2, -18, 10, y=0)

    blush, butter, sky = PINK.mix(CREAM, 0.65), GOLD.mix(CREAM, 0.55), WATER.mix(WHITE, 0.65)
    town = [
        (house(TILE, WHITE, 2, 3.8), -4, -3.6, -8), (house(TEAL, butter, 2), 3.6, -4.4, 6),
        (house(TILE, blush), 7.8, -4, 12), (house(BLUE, CREAM), -8.6, -2.4, -25),
        (house(TILE, sky, 2), 11.4, 0.6, 25), (house(TILE, butter), 5.6, 1.6, 10),
        (house(TEAL, WHITE, 2), -6.6, 3.4, -15), (hut(), -15.5, -9, -40),
    ]  # fmt: skip
    for mesh, x, z, yaw in town:
        land.put(mesh, x, z, yaw)
    x, y, z = land.put(
        tower(1.7, 6.4, CREAM, TILE) + rod((0, 9, 0), (0, 11.6, 0), 0.07, DARK_WOOD), -0.6, 4.6
    )
    lamp = land.put(buildings.lighthouse(), 18, -11.5, 20, 1.1)
    land.reserve(-15.5, 5, 3)
    for seed, (px, pz, yaw) in enumerate(
        [
            (-19, -7, 260),
            (-12, -12.5, 170),
            (-17.5, -13, 220),
            (13.5, -13.5, 190),
            (20, -3, 90),
            (18, 4, 70),
        ]
    ):
        land.put(palm(seed, 5 + seed % 3 * 0.6), px, pz, yaw)
    for seed, (px, pz, size) in enumerate([(24, -17, 1.8), (20, -21.5, 1.1), (-26, -12, 1.5)]):
        land.put_offshore(rock(seed, height=1.5), px, pz, size)
    land.scatter(tree, 12, 1.4, within=(0, 18, 25))
    land.scatter(lambda seed: bush(seed, blossom=(PINK, GOLD)[seed % 2]), 12, 0.8)
    land.scatter(lambda seed: flower(), 14, 0.4)
    land.scatter(rocks, 3, on_beach=True, scale=(0.6, 1))
    land.scatter(lambda seed: starfish(CORAL), 4, on_beach=True)

    model = land.model("HarbourIsland")
    add_windmill(model, land.spot(-15.5, 5), 1.15)
    add_lighthouse(model, lamp, 1.1)
    add_gulls(model, (8, 14, -10), 9)
    fly_flag(model, pennant(2.4, CORAL), (x, y + 11.6, z), heading=-70)
    model.add("Berth", position=(2.5, 0, -21), angles=(0, 125, 0))
    return model.resize(SCALE)


def home_bay():
    coast = (11, 12.5, 13, 14.5, 14, 8, 6, 8, 14, 14.5, 13, 12)
    land = Land(
        coast,
        (1.6, 1.8, 2, 3, 3.4, 1.5, 1, 1.5, 3.4, 3, 2, 1.8),
        12,
        hills=[(0, 7, 8, 1.6)],
        facet=2.2,
    )
    _build_quay(land, -8, 12)
    land.put(stall(TEAL), -2.6, -4.8, y=QUAY_HEIGHT)
    land.put(house(TILE, WHITE, 2, 3.8), -0.6, 1.6)
    land.put(house(TEAL, GOLD.mix(CREAM, 0.55)), 4.2, 0.6, 18)
    land.put(house(BLUE), -5.4, 1, -22)
    lamp = land.put(buildings.lighthouse(TEAL), 9, -2.4, 25, 0.75)
    x, y, z = land.put(rod((0, 0, 0), (0, 6.5, 0), 0.1, DARK_WOOD), -7, -3)
    land.put(palm(1), -10, -2.6, 250)
    land.put(palm(2, 4.2), -9.6, -5.6, 200)
    land.put(rowing_boat(CORAL), 10, -7.4, 50)
    land.scatter(tree, 5, 1.3, within=(0, 10, 9))
    land.scatter(lambda seed: bush(seed, blossom=PINK), 5, 0.7)

    model = land.model("HomeBay")
    add_lighthouse(model, lamp, 0.75)
    add_gulls(model, (2, 9, -3), 6, size=0.8)
    fly_flag(model, pennant(2.4, CORAL), (x, y + 6.5, z), heading=-70)
    model.add("Berth", position=(0, 0, -13.5), angles=(0, 90, 0))
    return model.resize(SCALE)


MODELS = {"harbours/hub": harbour_island, "harbours/bay": home_bay}
