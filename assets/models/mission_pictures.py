"""The wide pictures of the mission briefing and of the saga's islands."""

from functools import partial

import numpy as np

import arena
import battlefield
import characters
import chests
import flotsam
import saga_islands
import saga_sites
import ships
from modelling.camera import Camera
from modelling.mesh import join
from modelling.shapes import ball, circle, cone
from parts.nature import lump
from parts.palette import CHARCOAL, GOLD, WHITE
from parts.studio import Seascape

SIZE = (960, 440)


def _gun_smoke():
    """A shot that has just left a gun pointing along +X."""
    flash = cone(0.55, 2, GOLD.glowing, 5).turned(roll=-90)
    puffs = ((1.7, 0.2, 0.6), (2.6, 0.6, 0.85), (3.6, 0.8, 0.55))
    smoke = join((lump(radius, WHITE.cloth, i).at(x, y) for i, (x, y, radius) in enumerate(puffs)))
    return flash + smoke


def sea_battle():
    scene = Seascape()
    scene.add_ship(ships.brigantine(), -13, 0, 140, 0.85, heel=4)
    scene.add_ship(ships.pirate(), 12.5, 1, 188, heel=-5)
    scene.add_land(arena.watchtower(), 1, 30)
    scene.add_land(arena.sea_stacks(), -36, 34, scale=0.8)
    scene.add_land(arena.palms(), 36, 28)
    scene.add(
        _gun_smoke().turned(roll=20).at(-9.6, 1.8, 0.6)
        + _gun_smoke().turned(yaw=170, roll=12).at(9.6, 1.7, 1)
    )
    scene.add(join(ball(0.42, CHARCOAL).at(x, y) for x, y in ((-2.5, 5), (2.4, 3.6))))
    scene.add_flotsam(flotsam.bomb().flattened(), 1, -5)
    return scene.picture(Camera(SIZE, (0, 7, 0), 50, 15), ripple=0.6)


def land_battle():
    rows = ("  smggmgs ", " sgmgdgmgs", "sgggddgggs", " ssgddgmss", "  ssssss  ")
    kinds = {
        "s": battlefield.sand(),
        "g": battlefield.grass(),
        "m": battlefield.meadow(),
        "d": battlefield.dirt(),
    }
    floor = 0.7

    def cell(column, row):
        width = battlefield.TILE_WIDTH
        return (column - 4.5 - row % 2 / 2) * width, floor, (2 - row) * width * 3**0.5 / 2

    def posed(model, clip, time, yaw):
        return model.flattened(clip, time).scaled(1.25).turned(yaw=yaw)

    cells = [
        (column, row)
        for row, line in enumerate(rows)
        for column, kind in enumerate(line)
        if kind != " "
    ]
    pieces = {
        (4, 3): posed(characters.crew_warrior(), "Attack", 0.2, 125),
        (2, 2): posed(characters.crew_archer(), "Attack", 0.3, 100),
        (3, 1): posed(characters.crew_scout(), "Walk", 0, 130),
        (6, 3): posed(characters.pirate_warrior(), "Idle", 0, 225),
        (5, 1): posed(characters.pirate_scout(), "Walk", 0, 235),
        (7, 2): posed(characters.boss(), "Idle", 0, 205).scaled(0.85),
        (6, 0): battlefield.fortress().flattened(),
        (8, 3): chests.MODELS["props/chest_gold"]().flattened().turned(yaw=205),
        (1, 1): battlefield.palm().scaled(1.4),
        (8, 0): battlefield.palm().scaled(1.4),
        (2, 0): battlefield.tree(),
        (3, 0): battlefield.ruins(),
        (0, 2): battlefield.rocks(),
        (9, 1): battlefield.bush(),
    }
    scene = Seascape()
    for column, row in cells:
        x, y, z = cell(column, row)
        scene.add(kinds[rows[row][column]].at(x, y, z))
        scene.add_shore(np.add(circle(1.25, 6), (x, z)))
    scene.add(join(piece.at(*cell(*place)) for place, piece in pieces.items()))
    return scene.picture(Camera(SIZE, (0, 1.9, 0), 21.5, 25), ripple=0.25)


def _settled_island(number):
    island = saga_islands.MODELS[f"saga/island_{number}"]()
    sites = {
        "Area1": "plantation",
        "Area2": "village",
        "Area3": "plantation",
        "Ruins": f"ruins_{number}",
    }
    for node in island.root.children:
        if node.name in sites:
            node.mesh = saga_sites.MODELS["saga/" + sites[node.name]]().flattened()
    scene = Seascape()
    scene.add_land(island, 0, 0)
    return scene


def saga_island(number):
    camera = Camera(SIZE, (0, 3, 0), 255, 24, -52)
    return _settled_island(number).picture(camera, ripple=1.6, visibility=1500)


def special_area(x, z):
    """A close look at the clearing that lies there on the first island."""
    return _settled_island(1).picture(Camera(SIZE, (x, 6, z), 52, 24), visibility=1500)


PICTURES = {
    "missions/sea_battle.jpg": sea_battle,
    "missions/land_battle.jpg": land_battle,
    "saga/plantation.jpg": partial(special_area, 6, -53),
    "saga/village.jpg": partial(special_area, -14, -17),
    **{f"saga/island_{number}.jpg": partial(saga_island, number) for number in (1, 2, 3)},
}
