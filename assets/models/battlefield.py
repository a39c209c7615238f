"""The land battle's hexagon tiles, the cover that stands on them, and the pirates' fortress."""

from functools import partial

from modelling.colour import colour
from modelling.mesh import Mesh, join
from modelling.model import Model
from modelling.shapes import ball, box, cylinder, dome, lathe, rod, slab
from parts import buildings, goods, nature
from parts.figure import heights, rolls
from parts.palette import (
    BASALT, CHARCOAL, CORAL, CRIMSON, DARK_LEAF, DARK_WOOD, DECK, EARTH, GOLD, GRASS, LAVA, LEAF,
    MEADOW, PALE_WOOD, PINK, ROCK, SAND, SNOW, STONE, WATER, WET_SAND, WHITE, WOOD,
)  # fmt: skip
from parts.rigging import fly_flag, pennant

TILE_WIDTH = 2.0  # From flat side to flat side, along X. The corners point along Z.
TILE_RADIUS = TILE_WIDTH / 3**0.5
TILE_DEPTH = 1.2
ASH = colour("#85787A")


def _hexagon(top, side, level=0.0):
    shape = (
        (0.99, -TILE_DEPTH),
        (0.99, -0.6),
        (0.99, level - 0.2),
        (1, level - 0.06),
        (0.94, level),
    )
    profile = [(TILE_RADIUS * out, y) for out, y in shape]
    colours = [side.shade(0.85), side, top.shade(0.82), top.shade(0.92)]
    return lathe(profile, colours, 6, (None, top)).turned(yaw=30)


def _near_edge(*details):
    """Small things round the rim, where no figure will stand on them."""
    return join(detail.at(z=0.72).turned(yaw=40 + 115 * i) for i, detail in enumerate(details))


def _pebble(stone):
    return ball(0.1, stone, 4, 2).scaled(1.3, 0.7, 1)


def _patches(tint):
    return _near_edge(
        *[cylinder(radius, 0.012, tint, 6).at(z=-0.2) for radius in (0.26, 0.16, 0.2)]
    )


def grass():
    blades = nature.tuft(LEAF).scaled(0.4)
    return _hexagon(GRASS, EARTH) + _near_edge(blades, blades.scaled(0.8))


def meadow():
    flowers = [nature.flower(petal).scaled(0.42) for petal in (WHITE, PINK, WHITE)]
    return _hexagon(MEADOW, EARTH) + _near_edge(*flowers)


def sand():
    pebbles = _near_edge(_pebble(WET_SAND), _pebble(WHITE).scaled(0.7))
    return _hexagon(SAND, WET_SAND.shade(0.92)) + pebbles


def dirt():
    top = EARTH.mix(SAND, 0.4)
    return _hexagon(top, EARTH) + _patches(top.shade(0.93)) + _near_edge(Mesh(), _pebble(STONE))


def paving():
    slabs = cylinder(0.33, 0.025, STONE, 6).turned(yaw=30)
    flagstones = (slabs + slabs.at(0.62).around(6)).roughened((0.025, 0, 0.025))
    return _hexagon(STONE.shade(0.86), ROCK) + flagstones


def ash():
    pebbles = _near_edge(_pebble(BASALT), _pebble(LAVA).scaled(0.6), _pebble(BASALT))
    return _hexagon(ASH, BASALT) + pebbles


def snow():
    return _hexagon(SNOW, ROCK) + _near_edge(dome(0.2, SNOW, 5, 2).scaled(1, 0.4, 1), _pebble(ROCK))


def water():
    return _hexagon(WATER, WATER.shade(0.8), -0.22) + _patches(WATER.mix(WHITE, 0.3)).at(y=-0.22)


def lava():
    return _hexagon(LAVA, BASALT, -0.2) + _patches(LAVA.mix(GOLD, 0.7)).at(y=-0.2)


def bridge():
    """Crossed along X."""
    planks = join(
        box(0.36, 0.1, 1.3, (DECK, PALE_WOOD)[i % 2])
        .turned(yaw=i % 3 * 2 - 2)
        .at(0.4 * (i - 2), -0.1)
        for i in range(5)
    )
    piles = join(cylinder(0.08, 0.6, WOOD, 5).at(0.7, -0.35, z) for z in (-0.68, 0.68)).paired()
    return _hexagon(WATER, WATER.shade(0.8), -0.22) + planks + piles


def palm():
    return nature.palm(2, 4.2).scaled(0.52).at(z=-0.2) + nature.fern().scaled(0.6).at(0.35, 0, 0.3)


def tree():
    return nature.tree(3).scaled(0.55)


def pine():
    return nature.pine(1).scaled(0.55).at(0.15) + nature.pine(2).scaled(0.32).at(-0.55, 0, -0.3)


def dead_tree():
    return nature.dead_tree(1).scaled(0.7) + nature.rock(2, BASALT).scaled(0.3).at(0.5, 0, -0.3)


def bush():
    return nature.bush(2, DARK_LEAF, PINK).scaled(0.75).at(-0.15)


def rocks():
    return nature.rocks(2, height=1.6, cap=GRASS).scaled(0.6)


def basalt():
    return nature.rocks(5, BASALT, 2).scaled(0.58)


def ruins():
    standing = buildings.column(2.6).at(-0.6, 0, 0.5)
    standing += buildings.column(1.2, broken=True).at(0.8, 0, 0.1)
    fallen = cylinder(0.36, 1.3, STONE).turned(roll=90, yaw=20).at(0.6, 0.3, -0.9)
    return (standing + fallen).scaled(0.58)


def idol():
    return buildings.stone_head(ROCK).scaled(0.62) + nature.fern().scaled(0.5).at(0.55, 0, -0.3)


def wall():
    pillar = box(0.7, 1.9, 1.2, STONE.shade(0.92), 0.12, top=GRASS).at(1.3).paired()
    return (buildings.rampart(2.8, 1.2) + pillar + nature.tuft(LEAF).at(0.4, 0, -0.7)).scaled(0.58)


def stores():
    stack = goods.crate().at(-0.45, 0, 0.3)
    stack += goods.crate().scaled(0.75).turned(yaw=25).at(-0.4, 1, 0.3)
    return (stack + goods.barrel().at(0.6, 0, -0.25)).scaled(0.68)


def tent():
    return buildings.tent(CORAL).scaled(0.6)


def fortress():
    """Fills one tile. It shudders when hit and sinks into rubble."""
    keep = buildings.tower(1.25, 4, STONE.shade(0.9))
    turret = buildings.tower(0.5, 2.3, STONE, CRIMSON).at(0.98, 0, 0.98).around(4)
    banner = slab([(-0.42, 0), (0.42, 0), (0.42, -1), (0, -1.25), (-0.42, -1)], 0.06, CRIMSON)
    banner += goods.skull_and_bones(WHITE, CRIMSON).scaled(0.7).at(0, -0.52, 0.04)
    fronts = buildings.on_front(buildings.door(0.7, 1.2), 1.32)
    fronts += buildings.on_front(banner, 1.24, y=3.25)
    pole = rod((0, 4, 0), (0, 6, 0), 0.06, DARK_WOOD)
    rubble = join(nature.rock(i, STONE).scaled(0.4).at(1.15).turned(yaw=72 * i) for i in range(5))

    model = Model("Fortress")
    model.add("Keep", keep + turret + fronts.around(2) + pole)
    model.add("Rubble", rubble + nature.rock(7, STONE).scaled(0.6), (0, -0.8, 0))
    model.add("Top", position=(0, 5, 0))
    fly_flag(
        model, pennant(1.6, CHARCOAL, 0.8), (0, 6, 0), heading=-70, parent=model.root.children[0]
    )
    model.clip("Hit", 0.4).turn("Keep", *rolls(0, 5, -4, 2, 0)).grow(
        "Keep", 1, (1.06, 0.93, 1.06), 1
    )
    collapse = model.clip("Die", 1.2).turn("Keep", *rolls(0, 4, -5, 6, -4, 8))
    collapse.grow("Keep", 1, 1, (1, 0.5, 1), (0.6, 0.01, 0.6)).move(
        "Keep", *heights(0, 0, -0.2, -0.3)
    )
    collapse.move("Rubble", *heights(0, 0, 0.8, 0.8))
    return model.resize(0.58)


def _still(make):
    return Model(make.__name__.title().replace("_", ""), make())


TILES = (grass, meadow, sand, dirt, paving, ash, snow, water, lava, bridge)
COVER = (palm, tree, pine, dead_tree, bush, rocks, basalt, ruins, idol, wall, stores, tent)

MODELS = {
    **{f"tiles/{make.__name__}": partial(_still, make) for make in TILES},
    **{f"cover/{make.__name__}": partial(_still, make) for make in COVER},
    "characters/fortress": fortress,
}
