"""A ship's hull, and the fittings that follow its lines."""

from dataclasses import dataclass

import numpy as np

from modelling.colour import Colour
from modelling.mesh import join
from modelling.shapes import arch, box, cutout, hoop, loft, oblong, rod, slab, tube
from parts.goods import gun_barrel, lantern
from parts.palette import CREAM, DARK_WOOD, DECK, GOLD, HULL, INK, LAMP, PALE_WOOD, WOOD

# Places along the hull run from 0 at the stern to 1 at the bow.
STATIONS = (0, 0.1, 0.25, 0.42, 0.58, 0.72, 0.84, 0.93, 1)
WIDTHS = (0.68, 0.84, 0.96, 1, 0.98, 0.86, 0.64, 0.37, 0.04)
# Up the side: the share of the way from the waterline to the rail, and of the full width.
STRAKES = ((-0.35, 0.45), (0, 0.8), (0.13, 0.87), (0.34, 0.95), (0.55, 1), (0.64, 1.04), (0.73, 1))
BULWARK = 0.42  # How far the deck lies below the rail.
RAIL = 0.26


@dataclass
class Hull:
    length: float
    beam: float
    freeboard: float
    sheer: float = 0.8  # How much the rail rises toward the bow.
    bow_width: float = 0.0  # Above 0 the bow is blunt.
    planks: Colour = HULL
    trim: Colour = GOLD
    band: Colour = HULL  # The strake below the rail, and the castles' walls.
    rail: Colour = PALE_WOOD
    deck: Colour = DECK

    def half_width(self, place):
        return max(np.interp(place, STATIONS, WIDTHS), self.bow_width) * self.beam / 2

    def rail_height(self, place):
        rise = ((place - 0.38) / 0.62) ** 2
        return self.freeboard + self.sheer * rise

    def z(self, place, share=1.0):
        """Both ends overhang: the hull is shorter lower down."""
        rake = np.interp(place, (0, 0.3, 0.55, 1), (0.05, 0, 0, -0.13))
        return (place - 0.5 + rake * (1 - share)) * self.length

    def on_deck(self, place, x=0.0, lift=0.0):
        return (x, self.rail_height(place) - BULWARK + lift, self.z(place))

    def on_rail(self, place):
        return (self.half_width(place), self.rail_height(place), self.z(place))

    def waterline(self):
        side = [(self.half_width(place) * STRAKES[1][1], self.z(place, 0)) for place in STATIONS]
        return side + [(-x, z) for x, z in reversed(side)]

    def _section(self, place):
        half, top, z = self.on_rail(place)
        side = [(half * width, top * share, self.z(place, share)) for share, width in STRAKES]
        inner, floor = max(half - RAIL, 0.01), top - BULWARK
        side += [(half, top - 0.12, z), (half + 0.07, top, z), (inner, top, z)]
        side += [(inner * share, floor, z) for share in (1, 5 / 7, 3 / 7, 1 / 7)]
        return side + [(-x, y, z) for x, y, z in reversed(side)]

    def _colours(self):
        side = [DARK_WOOD, CREAM, self.planks.shade(0.84), self.planks, self.trim, self.trim]
        side += [self.band, self.rail, self.rail, self.rail.shade(0.8)]
        side += [self.deck.shade(0.93), self.deck, self.deck.shade(0.93)]
        return side + [self.deck] + side[::-1] + [DARK_WOOD]

    def _end_wall(self, place):
        """Closes an end of the hull, strake by strake."""
        side = self._section(place)[: len(STRAKES) + 2]
        outward = 0.05 if place else -0.05
        rings = [
            [(x, y, z + outward), (-x, y, z + outward), (-x, y, z - outward), (x, y, z - outward)]
            for x, y, z in side
        ]
        return loft(rings, self._colours())

    def mesh(self):
        colours = self._colours()
        sections = [self._section(place) for place in STATIONS]
        skin = loft(sections, lambda band, side: colours[side], ends=(None, None))
        blade = [(0, -0.5), (-0.6, -0.5), (-0.8, 0.3), (-0.55, self.freeboard * 0.6), (0, 0.8)]
        rudder = slab(blade, 0.16, DARK_WOOD).turned(yaw=-90).at(z=self.z(0, 0))
        if self.bow_width:
            return skin + rudder + self._end_wall(0) + self._end_wall(1)
        stem = [(0, self.rail_height(1) * share, self.z(1, share)) for share in (-0.35, 0.5, 1.12)]
        return skin + rudder + self._end_wall(0) + tube(stem, 0.2, self.rail, 4)

    def castle(self, start, end, height, inset=0.0):
        """A raised deck with lit windows, its floor `height` above the rail amidships."""
        floor = self.freeboard + height
        colours = [self.band, self.trim, self.trim, self.rail, self.rail, self.rail.shade(0.8)]
        colours += [self.deck.shade(0.93), self.deck]
        colours += colours[-2::-1] + [self.band]
        sections = []
        for place in np.linspace(start, end, 4):
            half, z = self.half_width(place) - inset - 0.02, self.z(place)
            side = [(half, self.freeboard - BULWARK), (half, floor - 0.15), (half + 0.1, floor)]
            side += [(half, floor + 0.05), (half + 0.05, floor + 0.3), (half - 0.2, floor + 0.3)]
            side += [(half - 0.2, floor), (half / 3, floor)]
            sections.append([(x, y, z) for x, y in side] + [(-x, y, z) for x, y in side[::-1]])
        walls = loft(sections, lambda band, side: colours[side], ends=(self.band, self.band))

        pane = cutout(arch(0.62, 0.72), self.trim)
        pane += cutout(arch(0.42, 0.54), LAMP).at(0, 0.09, 0.03)
        sill, half = floor - 0.95, self.half_width(start) - inset
        back = join(pane.at(x) for x in np.linspace(-half, half, 5)[1:-1] * 1.15)
        middle = (start + end) / 2
        side = pane.turned(yaw=86).at(self.half_width(middle) - inset + 0.04, sill, self.z(middle))
        door = cutout(arch(0.75, 1.05), INK).at(0, floor - 1.25, self.z(end) + 0.03)
        taffrail = box(half * 2, 0.32, 0.2, self.rail).at(0, floor, self.z(start) + 0.06)
        back = back.turned(yaw=180).at(0, sill, self.z(start) - 0.08)
        return walls + back + side.paired() + door + taffrail

    def guns(self, places, share=0.8):
        """A broadside, on both sides."""
        port = slab(oblong(0.72, 0.66), 0.12, INK, self.trim).at(y=-0.33)
        gun = (port + gun_barrel().scaled(0.9)).turned(yaw=90)
        spots = [self.on_rail(place) for place in places]
        return join(gun.at(x + 0.04, y * share, z) for x, y, z in spots).paired()

    def stern_lantern(self, height, x=0.0):
        z = self.z(0)
        bracket = rod((x, height - 0.3, z), (x, height + 0.25, z - 0.35), 0.08, DARK_WOOD)
        return bracket + lantern(self.trim).scaled(1.2).at(x, height + 0.22, z - 0.35)


def helm():
    spoke = rod((0, 0, -0.58), (0, 0, 0.58), 0.05, PALE_WOOD)
    spokes = join(spoke.turned(yaw=yaw) for yaw in (0, 60, 120))
    wheel = (hoop(0.4, 0.07, WOOD, 8, 3) + spokes).turned(pitch=90)
    return box(0.26, 0.85, 0.22, DARK_WOOD) + wheel.at(0, 0.8, -0.17)


def hatch(size=1.2):
    bar = box(size * 0.85, 0.22, 0.09, PALE_WOOD)
    bars = join(bar.at(z=size * share) for share in (-0.2, 0, 0.2))
    pit = box(size * 0.78, 0.19, size * 0.78, INK)
    return box(size, 0.16, size, WOOD) + pit + bars + bars.turned(yaw=90)
