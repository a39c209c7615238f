"""The islands of the exploration map: six kinds, and the islet that marks a dropped anchor."""

from modelling.colour import colour
from modelling.mesh import join
from modelling.shapes import box, hoop, lathe, rod
from parts import buildings

from parts.buildings import (
    campfire, castle, flame, house, hut, pier, rowing_boat, stall, stone_head,
)  # fmt: skip
from parts.goods import anchor, barrel, cannon, parcel
from parts.land import Land, Soil
from parts.landmarks import add_gulls, add_lighthouse, add_volcano

from parts.nature import (
    bush, dead_tree, fern, flower, palm, peak, pine, rock, rocks, starfish, tree, tuft,
)  # fmt: skip
from parts.palette import (
    BASALT, BLUE, CORAL, DARK_LEAF, DARK_WOOD, GOLD, LEAF, MEADOW, NAVY, PINK, ROCK, ROPE, STONE,
    TEAL, WHITE,
)  # fmt: skip
from parts.rigging import fly_flag, pennant

# Islands are laid out with trees and houses of natural size, then enlarged to read from afar.
MAP_SCALE = 3


def palm_island():
    land = Land(
        (13, 11, 13.5, 12, 14.5, 11.5, 13, 14.5, 11.5, 14, 10.8, 12),
        (2.2, 2, 3, 2, 4.2, 4.2, 5, 4.6, 2.4, 3, 2, 2),
        seed=1,
    )
    land.raise_ground(peak(6.2, 7.5, 3), -0.5, 3)
    land.raise_ground(peak(4, 4.2, 5), 4.6, 1.2)
    for seed, (x, z, yaw, height) in enumerate(
        [
            (-7.5, -2.5, 250, 6),
            (-5.2, -5, 170, 4.6),
            (8, -3.5, 110, 6.2),
            (6.5, 6, 40, 5.4),
            (-8, 3.5, 300, 5),
        ]
    ):
        land.put(palm(seed, height), x, z, yaw)
    land.put(rocks(2), 9.5, -7.5, 30, 1.2)
    land.put(rowing_boat(CORAL), -3, -10.6, 55, 1.1)
    land.put(campfire(), 2, -9)
    land.put(barrel(), 4, -8.6)
    land.put_offshore(rock(4, height=1.6), -13.5, -7, 1.3)
    land.scatter(lambda seed: bush(seed, blossom=PINK), 5)
    land.scatter(lambda seed: fern(), 4)
    land.scatter(lambda seed: flower(), 7, 0.4)
    land.scatter(lambda seed: starfish(CORAL), 3, on_beach=True)
    return land.model("PalmIsland").resize(MAP_SCALE)


def village_island():
    land = Land(
        (13, 14.5, 12, 14, 13, 14, 10.8, 13.5, 12.5, 14.5, 11.5, 13.5),
        (1.8, 2, 2.4, 3, 3.4, 3, 2, 2),
        2,
        hills=[(0, 7, 8, 2.4)],
    )
    land.path([(0.5, -7.6), (0, -3), (-0.5, 3)], 1.7)
    land.put(house(storeys=2), -0.5, 5, 5, 1.15)
    land.put(house(TEAL, WHITE), 5.6, 2.5, 35, 1.1)
    land.put(hut(), -6, 1.5, -45, 1.15)
    land.put(hut(), -5, -4.3, -60)
    land.put(stall(), 4.3, -3.8, 35, 1.15)
    land.put(pier(6.2), 0.5, -8.4, y=0)
    land.put(rowing_boat(), 3, -13, 15, y=0)
    land.put(barrel(), -1.6, -8.8)
    land.put(parcel(), -2.8, -8.7, 20)
    land.put(palm(1, 6), 9, -2, 100)
    land.put(palm(2, 6.4), -9.4, -1.5, 260)
    land.scatter(tree, 4, 1.6, within=(0, 10, 9))
    land.scatter(lambda seed: bush(seed, blossom=GOLD), 5)
    land.scatter(lambda seed: flower(), 7, 0.4)
    return land.model("VillageIsland").resize(MAP_SCALE)


def lighthouse_island():
    land = Land(
        (12, 13, 12.5, 12, 13.5, 13, 13.5, 11.5),
        (1.4, 1.4, 1.6, 3, 5, 4, 2.4, 1.5),
        3,
        bank=1.5,
        hills=[(4, 5, 13, 3.4)],
        soil=Soil(bank=ROCK),
    )
    land.path([(-1, -8), (1.5, -4.5), (-0.5, -1), (3, 2)])
    lamp = land.put(buildings.lighthouse(), 3, 3.5, 10, 1.15)
    land.put(house(NAVY, WHITE), -4.6, -0.5, -30, 1.05)
    land.put(buildings.fence(4), 5.5, -4, -40)
    land.put(rowing_boat(BLUE), -4.5, -10, -50)
    land.put(palm(4, 5.4), -8.5, -4, 250)
    for seed, (x, z, size) in enumerate(
        [(13, 3, 2), (12, -6.5, 1.5), (14.6, -1.5, 1), (-11, 9, 1.6)]
    ):
        land.put_offshore(rock(seed, height=1.7), x, z, size)
    land.scatter(pine, 4, 1.3, within=(-4, 7, 5))
    land.scatter(rocks, 3, scale=(0.6, 0.9))
    land.scatter(bush, 3)
    land.scatter(lambda seed: flower(GOLD), 8, 0.4)
    model = land.model("LighthouseIsland")
    add_lighthouse(model, lamp, 1.15)
    add_gulls(model, (3, 14, 3.5), 6)
    return model.resize(MAP_SCALE)


def volcano_island():
    soil = Soil(colour("#C9B291"), colour("#A8927A"), BASALT, LEAF.mix(MEADOW, 0.3))
    land = Land(
        (13, 14.5, 12.5, 14, 13.5, 11.5, 14.5, 12.5, 14, 12, 14),
        (1.8, 2, 2, 3, 3.2, 2.6, 2, 2),
        4,
        soil=soil,
    )
    land.reserve(0, 1.5, 7.6)
    land.put(palm(1), -8.5, -4.5, 240)
    land.put(palm(5, 4.4), 8.8, -4.2, 120)
    land.put(palm(3, 5.2), 10, 1, 80)
    land.put(dead_tree(), -4.4, -7.4)
    for seed, (x, z, size) in enumerate([(-13.5, -6, 1.5), (8, -12.5, 1.2), (13, 8, 1.7)]):
        land.put_offshore(rock(seed, BASALT, 1.9), x, z, size)
    land.scatter(lambda seed: rocks(seed, BASALT), 4, 0.6, (0.6, 1), on_beach=True)
    land.scatter(lambda seed: bush(seed, DARK_LEAF, CORAL), 7, 0.7)
    model = land.model("VolcanoIsland")
    add_volcano(model, (0, 1.1, 1.5))
    return model.resize(MAP_SCALE)


def temple_island():
    soil = Soil(turf=LEAF.mix(MEADOW, 0.35))
    land = Land(
        (14, 12, 14.5, 12, 14, 12.5, 14, 12, 14.5, 12, 13, 14),
        (1.8, 2, 2, 2.6, 3.4, 3, 2, 2),
        5,
        soil=soil,
    )
    land.path([(0, -9.8), (0, -3)], 2, STONE)
    land.put(buildings.step_pyramid(), 0, 2, scale=1.15)
    brazier = lathe([(0.45, 0), (0.25, 0.9), (0.6, 1.3)], STONE, 6) + flame().scaled(1.2).at(y=1.25)
    for side in (-1, 1):
        land.put(brazier, side * 2, -6)
        land.put(palm(side + 3, 6.2), side * 8.6, 1, side * 90)
    land.put(stone_head(ROCK), -5.6, -6, -20, 1.1)
    land.put(buildings.column(2.8), 5, -6)
    land.put(buildings.column(1.5, broken=True), 7, -4.6)
    land.scatter(lambda seed: tree(seed, DARK_LEAF), 5, 1, (1, 1.4), within=(0, 11, 9))
    land.scatter(lambda seed: fern(), 6, 0.6)
    land.scatter(lambda seed: bush(seed, blossom=CORAL), 4, 0.6)
    return land.model("TempleIsland").resize(MAP_SCALE)


def fort_island():
    land = Land(
        (12, 14, 12, 13.5, 12.5, 14, 12, 14, 12.5, 13.5, 12, 14),
        (1.6, 1.6, 2, 2.6, 3.6, 2.6, 2, 1.6),
        6,
        bank=2,
        soil=Soil(bank=ROCK),
    )
    land.path([(0, -8.2), (0, -3)], 1.8)
    x, y, z = land.put(castle(), 0, 1.5, scale=1.15)
    land.put(box(2, 1.3, 1.4, STONE) + box(2, 0.7, 2.6, STONE), 0, -8.8, y=0.2)
    land.put(pier(4.4), 0, -10, y=0)
    for side in (-1, 1):
        land.put(cannon(), side * 4.4, -6.6, 180 - side * 50, 1.7)
        land.put(palm(side + 2, 5), side * 9, -2, side * 100)
    land.put(barrel(), 2.2, -10.2)
    land.put_offshore(rock(1, height=1.5), -12, -9, 1.4)
    land.put_offshore(rock(2, height=1.5), 14, 4, 1.2)
    land.scatter(bush, 6, 0.8)
    land.scatter(lambda seed: tuft(), 8, 0.4)
    model = land.model("FortIsland")
    fly_flag(
        model, pennant(3, BLUE, 0.7), (x, y + buildings.CASTLE_TOP * 1.15, z + 0.57), heading=-70
    )
    return model.resize(MAP_SCALE)


def anchor_islet():
    land = Land(
        (9, 10, 9.5, 10.5, 9, 10, 10.5, 9),
        (2.6, 3, 3, 4, 4, 3.6, 3, 2.6),
        7,
        hills=[(0, 0, 5, 0.8)],
        facet=2.2,
    )
    land.put(rocks(3, height=0.8), 0, 0.6, 200, 1.8)
    land.put(
        join(hoop(0.9 - 0.1 * i, 0.2, ROPE).at(y=0.15 + 0.28 * i) for i in range(3)), 3.4, -6.4
    )
    land.put(palm(2, 5), -5, 2.4, 290)
    x, y, z = land.put(rod((0, -0.3, 0), (0, 6, 0), 0.14, DARK_WOOD), 4.8, 2.4)
    land.scatter(lambda seed: bush(seed, blossom=WHITE), 3, 0.5)
    land.scatter(lambda seed: starfish(CORAL), 3, on_beach=True)
    model = land.model("AnchorIslet")
    model.add("Anchor", anchor(NAVY.mix(BLUE, 0.45)).scaled(9).turned(roll=-9), (0, 2.2, -0.6))
    fly_flag(model, pennant(3, CORAL), (x, y + 6, z), heading=-70)
    return model.resize(MAP_SCALE)


MODELS = {
    "islands/palm": palm_island,
    "islands/village": village_island,
    "islands/lighthouse": lighthouse_island,
    "islands/volcano": volcano_island,
    "islands/temple": temple_island,
    "islands/fort": fort_island,
    "islands/anchor": anchor_islet,
}
