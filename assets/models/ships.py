"""The five ships that the player can own, and the pirates' ship."""

from modelling.mesh import join
from modelling.model import Model
from modelling.shapes import ball, box, circle, cone, cutout, lathe, rod, slab, tube
from modelling.space import bearing
from parts.buildings import flared_roof
from parts.goods import anchor, barrel, parcel, skull_and_bones
from parts.hull import Hull, hatch, helm
from parts.palette import (
    BLUE, CHARCOAL, CORAL, CREAM, CRIMSON, DARK_WOOD, GOLD, INK, NAVY, ORANGE, PALE_WOOD, PURPLE,
    TEAL, WHITE, WOOD,
)  # fmt: skip
from parts.rigging import (
    battened_sail, crows_nest, fly_flag, gaff_sail, jib, mast, pennant, shrouds, square_sail,
)  # fmt: skip


class Shipwright:
    """Puts a ship together on a hull."""

    def __init__(self, name, hull):
        self.hull = hull
        self.model = Model(name, hull.mesh(), [hull.waterline()])
        self._flags = 0

    def fit(self, *meshes):
        self.model.root.mesh += join(meshes)

    def stow(self, mesh, place, x=0.0, lift=0.0):
        self.fit(mesh.at(*self.hull.on_deck(place, x, lift)))

    def step_mast(self, place, height, *sails, flag=None):
        self.stow(mast(height) + join(sails), place)
        self.fit(shrouds(self.hull, place, height * 0.62))
        if flag:
            self._flags += 1
            top = self.hull.on_deck(place, lift=height - 0.2)
            fly_flag(self.model, flag, top, f"Flag{self._flags}")

    def bowsprit(self, length):
        """Returns its tip."""
        x, y, z = self.hull.on_deck(1, lift=0.4)
        tip = (x, y + length * 0.36, z + length)
        self.fit(tube([(x, y - 0.4, z - 1.2), tip], (0.2, 0.1), WOOD))
        return tip

    def headsail(self, tip, place, height, colours):
        """A jib from the bowsprit's tip up to the mast at `place`."""
        clew = self.hull.on_deck((place + 1) / 2 - 0.03, 0.7, 1.7)
        self.fit(jib(self.hull.on_deck(place, lift=height), tip, clew, colours))

    def launch(self, anchor_place=0.8):
        hull = self.hull
        x, y, z = hull.on_rail(anchor_place)
        self.fit(anchor().scaled(1.2).turned(yaw=72).at(x + 0.16, y - 1.3, z))
        x, y, z = hull.on_rail(0.5)
        self.model.add("Bow", position=(0, 0, hull.z(1, 0)))
        self.model.add("Stern", position=(0, 0, hull.z(0, 0)))
        self.model.add("Deck", position=hull.on_deck(0.5))
        self.model.add("CannonLeft", position=(-x - 0.6, y * 0.8, z), angles=(0, -90, 0))
        self.model.add("CannonRight", position=(x + 0.6, y * 0.8, z), angles=(0, 90, 0))
        self.model.add("Top", position=(0, self.model.root.mesh.bounds()[1][1], 0))
        return self.model


def sloop():
    hull = Hull(9, 4.1, 1.6)
    ship = Shipwright("Sloop", hull)
    ship.fit(hull.castle(0, 0.24, 1.0), hull.guns([0.46]), hull.stern_lantern(2.9))
    ship.stow(helm(), 0.15, lift=1.3)
    ship.stow(hatch(), 0.38)
    ship.stow(barrel().scaled(0.9), 0.72, 0.7)
    ship.stow(parcel().scaled(0.8), 0.7, -0.75)
    stripes = [WHITE, CORAL, WHITE, CREAM]
    ship.step_mast(0.54, 9, square_sail(7.2, 6.2, 5, stripes), flag=pennant(2.4, CORAL))
    ship.headsail(ship.bowsprit(1.9), 0.54, 8.6, [CREAM, WHITE])
    return ship.launch()


def schooner():
    hull = Hull(12, 4.1, 1.6, band=WHITE, trim=TEAL, rail=WOOD)
    ship = Shipwright("Schooner", hull)
    ship.fit(hull.guns([0.34, 0.54]), hull.stern_lantern(2.1))
    portholes = join(
        cutout(circle(0.17), NAVY).turned(yaw=90).at(0.97, 0.55, z) for z in (-0.5, 0.5)
    )
    deckhouse = box(1.9, 0.95, 2, WHITE) + box(2.2, 0.25, 2.3, TEAL, 0.12).at(y=0.95)
    ship.stow(deckhouse + portholes.paired(), 0.22)
    ship.stow(helm(), 0.07)
    ship.stow(hatch(), 0.52)
    ship.stow(barrel().scaled(0.9), 0.8, 0.5)

    def hemmed(row, column):
        return TEAL if row == 3 else (WHITE, CREAM)[column % 2]

    ship.step_mast(0.38, 11, gaff_sail(2, 5.8, 5.6, hemmed), flag=pennant(2.8, TEAL))
    ship.step_mast(0.68, 9.6, gaff_sail(1.8, 5, 3.9, hemmed), flag=pennant(1.8, GOLD))
    ship.headsail(ship.bowsprit(2.4), 0.68, 8.8, [WHITE, CREAM, TEAL])
    return ship.launch()


def junk():
    hull = Hull(12, 5, 1.8, sheer=1.3, bow_width=0.42, band=CRIMSON, rail=DARK_WOOD)
    ship = Shipwright("Junk", hull)
    ship.fit(hull.castle(0, 0.27, 1.4), hull.guns([0.34, 0.46, 0.58]))
    posts = rod((0.95, 0, 0.85), (0.95, 1.3, 0.85), 0.11, CRIMSON).around(4)
    ship.stow(posts + flared_roof(3.3, 1.2, TEAL).at(y=1.25), 0.11, lift=1.55)
    lamp = ball(0.36, ORANGE.glowing, 6, 4) + lathe([(0.14, -0.5), (0.14, 0.45)], GOLD, 4)
    eye = slab(circle(0.42), 0.1, WHITE) + slab(circle(0.22), 0.18, INK)
    ship.fit(lamp.at(1.75, 3.9, -6.2).paired(), eye.turned(yaw=74).at(1.66, 1.7, 3.8).paired())
    ship.stow(hatch(1.4), 0.38)
    ship.stow(parcel(), 0.68, 1)
    ship.stow(barrel(), 0.68, -1)
    red = [CORAL, CORAL.mix(ORANGE, 0.35)]
    ship.step_mast(0.53, 11, battened_sail(2, 9, 6.2, red), flag=pennant(2.8, GOLD))
    ship.step_mast(0.85, 7.4, battened_sail(1.5, 5.8, 3.9, red), flag=pennant(1.6, TEAL))
    return ship.launch(anchor_place=0.73)


def brigantine():
    hull = Hull(14, 5.2, 2.1, band=NAVY, trim=WHITE)
    ship = Shipwright("Brigantine", hull)
    ship.fit(hull.castle(0, 0.23, 1.2), hull.guns([0.3, 0.42, 0.54, 0.66]))
    ship.fit(hull.stern_lantern(3.6, 1.2).paired())
    ship.stow(helm(), 0.16, lift=1.5)
    ship.stow(hatch(1.6), 0.5)
    ship.stow(barrel(), 0.8, 0.7)
    ship.stow(parcel(), 0.79, -0.7)
    stripes = [WHITE, BLUE]
    fore = [square_sail(6.4, 7.4, 4.2, stripes), square_sail(10.2, 5.6, 3.4, stripes)]
    ship.step_mast(0.66, 12.4, *fore, flag=pennant(2, GOLD))
    main = [gaff_sail(3.1, 4.6, 5.4), square_sail(11.2, 4.8, 2.9, stripes), crows_nest(11.7)]
    ship.step_mast(0.35, 14, *main, flag=pennant(3, BLUE, 0.6))
    ship.headsail(ship.bowsprit(3), 0.66, 11.4, [WHITE, CREAM])
    return ship.launch()


def _sun_emblem():
    rays = [bearing(22.5 * i, 0.3 if i % 2 else 0.5) for i in range(16)]
    return cutout(rays, GOLD) + cutout(circle(0.2), CRIMSON).at(z=0.012)


def _figurehead():
    """A gilded sea serpent."""
    neck = tube([(0, -1.6, -0.7), (0, -0.9, 0.3), (0, -0.1, 0.5)], (0.2, 0.4, 0.3), GOLD)
    return neck + tube([(0, 0, 0.2), (0, 0, 0.7), (0, -0.2, 1.3)], (0.25, 0.42, 0.18), GOLD)


def galleon():
    hull = Hull(16, 6.6, 2.9, sheer=1.0, band=CRIMSON, rail=GOLD.shade(0.9))
    ship = Shipwright("Galleon", hull)
    ship.fit(hull.castle(0, 0.33, 1.3), hull.castle(0, 0.17, 2.7, inset=0.15))
    ship.fit(hull.castle(0.74, 0.88, 1.2), _figurehead().at(0, 2.9, 7.5))
    ship.fit(
        hull.guns([0.39, 0.49, 0.59, 0.69], 0.84), hull.guns([0.24, 0.34, 0.44, 0.54, 0.64], 0.4)
    )
    ship.fit(hull.stern_lantern(5.9, 1.6).paired(), hull.stern_lantern(6.3))
    ship.stow(helm(), 0.29, lift=1.7)
    ship.stow(hatch(1.8), 0.63)
    ship.stow(barrel().at(1.8).paired(), 0.42)

    def edged(row, column):
        return CRIMSON if column in (0, 6) else WHITE

    main = [square_sail(8, 9.2, 5.4, edged, _sun_emblem()), square_sail(12.4, 6.8, 3.9, edged)]
    ship.step_mast(0.5, 15.6, *main, crows_nest(13), flag=pennant(3.6, PURPLE, 0.5))
    fore = [square_sail(7, 6.8, 4, edged), square_sail(10.4, 5, 3, edged)]
    ship.step_mast(0.8, 12.4, *fore, flag=pennant(2.2, GOLD))
    mizzen = [square_sail(10, 5, 3.4, edged), gaff_sail(4, 2.4, 3.8)]
    ship.step_mast(0.21, 12.4, *mizzen, flag=pennant(2.2, GOLD))
    ship.headsail(ship.bowsprit(3.2), 0.8, 11.2, [WHITE, CREAM])
    return ship.launch()


def pirate():
    tarred = CHARCOAL.mix(WOOD, 0.25)
    hull = Hull(
        11.5, 4.9, 2, 1.1, planks=tarred, trim=CORAL, band=CHARCOAL, rail=CRIMSON, deck=PALE_WOOD
    )
    ship = Shipwright("Pirate", hull)
    ship.fit(hull.castle(0, 0.26, 1.4), hull.guns([0.35, 0.5, 0.65]))
    ship.fit(hull.stern_lantern(3.7, 1.1).paired())
    ship.fit(
        join(cone(0.22, 1.3, CREAM, 4).turned(pitch=80).at(0, y, 4.5 + y * 0.55) for y in (1, 1.8))
    )
    ship.stow(helm(), 0.17, lift=1.7)
    ship.stow(barrel(CRIMSON).at(1.2).paired(), 0.58)
    black = [CHARCOAL, CHARCOAL.shade(1.18)]
    emblem = skull_and_bones(WHITE.cloth, INK)
    main = [square_sail(8.6, 7.4, 5.8, black, emblem, ragged=True), crows_nest(9.2)]
    ship.step_mast(0.43, 12, *main, flag=pennant(2.8, CRIMSON, 0.9, emblem))
    fore = square_sail(6.2, 5, 3.9, [CRIMSON, CHARCOAL], ragged=True)
    ship.step_mast(0.76, 8.2, fore, flag=pennant(1.7, CHARCOAL))
    ship.headsail(ship.bowsprit(2.4), 0.76, 7.6, black)
    return ship.launch()


MODELS = {
    f"ships/{make.__name__}": make for make in (sloop, schooner, junk, brigantine, galleon, pirate)
}
