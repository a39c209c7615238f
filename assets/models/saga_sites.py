"""What stands in the clearings of the saga's islands: plantations, villages and ruins."""

from modelling.mesh import join
from modelling.model import Model
from modelling.shapes import ball, box, cone, dome, hoop, lathe, slab, tube
from parts import buildings
from parts.buildings import column, fence, flame, house, hut, ruined_gate, stall
from parts.goods import barrel, parcel
from parts.landmarks import add_windmill
from parts.nature import bush, fern, rock
from parts.palette import (
    BASALT, CORAL, CREAM, DARK_LEAF, EARTH, GOLD, GRASS, INK, IRON, LAMP, LAVA, LEAF, ORANGE, PINK,
    ROCK, SAND, SNOW, STEEL, STONE, TEAL, THATCH, TILE, WATER, WET_SAND, WHITE,
)  # fmt: skip

SCALE = 2
RADIUS = 6  # Of a clearing, before scaling.
FLOOR = 0.25


def _site(name, floor, rim, *things):
    pad = lathe([(RADIUS + 0.5, -1.5), (RADIUS, FLOOR)], rim, 14, (None, floor))
    model = Model(name, pad.roughened((0.2, 0, 0.2)) + join(things).at(y=FLOOR))
    model.add("Top", position=(0, 7.5, 0))
    return model


def _crop_row(plant, length):
    ridge = box(length, 0.22, 0.85, EARTH.shade(0.85), 0.15)
    return ridge + join(plant.at(i - (length - 1) / 2, 0.2) for i in range(length))


def plantation():
    cabbage = ball(0.4, LEAF, 5, 3).at(y=0.2)
    pumpkin = ball(0.38, ORANGE, 6, 3).at(y=0.2) + cone(0.1, 0.3, DARK_LEAF, 3).at(y=0.5)
    wheat = lathe([(0.2, 0), (0.42, 0.8), (0, 1.15)], [THATCH, GOLD], 5)
    rows = ((pumpkin, 5, -4.1), (cabbage, 8, -2.9), (wheat, 9, -1.7), (cabbage, 9, -0.5))
    field = join(_crop_row(plant, length).at(z=z) for plant, length, z in rows)
    barn = house(TILE, CORAL.mix(CREAM, 0.7)).scaled(0.85).turned(yaw=15).at(2.6, 0, 2.6)
    model = _site(
        "Plantation",
        EARTH.mix(SAND, 0.35),
        EARTH,
        field,
        barn,
        fence(4).at(z=-5.2),
        barrel().at(0.4, 0, 1),
    )
    add_windmill(model, (-2.2, FLOOR, 3))
    return model.resize(SCALE)


def village():
    well = lathe([(0.75, 0), (0.75, 0.6), (0.55, 0.6), (0.55, 0.4)], STONE, 8, (None, WATER))
    model = _site(
        "Village", SAND, WET_SAND,
        house(TILE, WHITE, 2).scaled(0.9).at(0.2, 0, 3.4),
        house(TEAL).scaled(0.85).turned(yaw=40).at(3.7, 0, 1.2),
        hut().scaled(0.95).turned(yaw=-40).at(-3.6, 0, 1.6),
        stall().turned(yaw=-35).at(-3, 0, -2.6),
        well.at(0.3, 0, -1.4),
        (parcel() + barrel().at(1, 0, 0.3)).scaled(0.8).at(2.6, 0, -3.4),
        bush(1, blossom=PINK).scaled(0.8).at(4.2, 0, -1.8),
    )  # fmt: skip
    model.add(
        "Fountain",
        lathe(
            [(0.1, 0), (0.14, 0.9), (0.5, 0.7), (0.3, 1.15), (0, 1.25)], WATER.mix(WHITE, 0.5), 6
        ),
        (0.3, FLOOR + 0.4, -1.4),
    )
    model.clip("Idle", 1.2, loop=True).grow("Fountain", (1, 0.85, 1), (1.15, 1.2, 1.15))
    return model.resize(SCALE)


def _colonnade(stone):
    """A broken ring of columns, open to the south."""
    heights = ((60, 3), (100, 1.3), (140, 2), (220, 1), (260, 3), (300, 1.8))
    return join(
        column(height, stone, height < 3).at(z=4.8).turned(yaw=yaw) for yaw, height in heights
    )


def _altar(stone):
    return lathe([(1.6, 0), (1.6, 0.3), (1.1, 0.3), (1, 0.8)], [stone.shade(0.85), stone], 8)


def sunken_court():
    pool = lathe([(2.7, 0), (2.7, 0.3), (2.35, 0.3), (2.35, 0.15)], STONE, 10, (None, WATER))
    plants = fern().at(-3, 0, 3.4)
    plants += bush(1).at(2.6, 0, 3.8)
    plants += rock(1, STONE, cap=GRASS).scaled(0.6).at(1.8, 0, -4.4)
    gate = ruined_gate().scaled(1.3).at(z=3.6)
    centre = (pool + _altar(STONE).scaled(0.7)).at(z=-0.8)
    return _site(
        "SunkenCourt", STONE.mix(GRASS, 0.25), ROCK, gate, _colonnade(STONE), centre, plants
    ).resize(SCALE)


def first_forge():
    stone = BASALT.shade(1.35)
    furnace = box(4.4, 3.4, 2.6, stone, 0.3, 0.8) + box(1.9, 2.6, 1.6, BASALT, 0.15, 0.75).at(y=3.3)
    furnace += buildings.on_front(buildings.door(1.8, 2.2, LAVA, GOLD), 1.32)
    furnace += flame().scaled(1.8).at(y=5.8)
    anvil = slab(
        [(-0.6, 0), (0.6, 0), (0.3, 0.45), (1.3, 0.95), (-0.8, 0.95), (-0.8, 0.65), (-0.3, 0.45)],
        0.6,
        IRON,
        STEEL,
    )
    centre = (hoop(2, 0.25, LAVA).scaled(1, 0.3, 1) + _altar(stone) + anvil.at(y=0.8)).at(z=-1.4)
    return _site(
        "FirstForge", stone.shade(1.15), BASALT, furnace.at(z=3.3), _colonnade(stone), centre
    ).resize(SCALE)


def old_observatory():
    drum = lathe([(2.5, 0), (2.3, 2.8), (2.6, 2.9), (2.6, 3.2)], STONE, 10)
    drum += buildings.on_front(buildings.door(1.1, 1.9, INK, GOLD), 2.4)
    telescope = tube(
        [(0, 4, 0), (1.5, 5.3, -1.2), (1.55, 5.35, -1.25), (2.5, 6.2, -2)],
        (0.4, 0.4, 0.6, 0.6),
        GOLD,
        8,
        (GOLD, WATER),
    )
    cupola = dome(2.35, lambda _, side: TEAL.shade(1 - 0.12 * (side % 2)), 10).at(y=3.2)
    rings = join(hoop(0.9, 0.07, GOLD, 10, 3).turned(pitch=pitch, roll=30) for pitch in (0, 80))
    orrery = _altar(STONE).scaled(0.7) + (rings + ball(0.35, LAMP, 6, 4)).at(y=1.5)
    hall = (drum + cupola + telescope).at(z=2.6)
    return _site(
        "OldObservatory", STONE.mix(SNOW, 0.4), ROCK, hall, _colonnade(STONE), orrery.at(z=-2.8)
    ).resize(SCALE)


MODELS = {
    "saga/plantation": plantation,
    "saga/village": village,
    "saga/ruins_1": sunken_court,
    "saga/ruins_2": first_forge,
    "saga/ruins_3": old_observatory,
}
