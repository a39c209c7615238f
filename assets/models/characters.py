"""The land battle's fighters: the player's crew in blue and white, pirates in red and black."""


from modelling.colour import colour
from modelling.model import Model
from parts import figure, wardrobe
from parts.figure import BROWN, DARK, FAIR, TANNED, Outfit
from parts.palette import (
    BLUE, CHARCOAL, CORAL, CREAM, CRIMSON, INK, NAVY, PURPLE, WATER, WHITE, WOOD,
)  # fmt: skip

GINGER, BLOND, BLACK = map(colour, ("#D2622A", "#F2C45A", "#33292B"))
BOSS_SCALE = 1.35


def fighter(name, outfit, add_attack):
    model = Model(name)
    figure.add_figure(model, outfit)
    model.add("Top", position=(0, 2.1, 0))
    for add_clip in (
        figure.add_idle,
        figure.add_walk,
        add_attack,
        figure.add_flinch,
        figure.add_fall,
    ):
        add_clip(model)
    return model


def crew_warrior():
    outfit = Outfit(
        FAIR, GINGER, BLUE, CREAM,
        head=wardrobe.tricorn(NAVY.mix(BLUE, 0.4)) + wardrobe.beard(GINGER, 0.15),
        back=wardrobe.epaulettes(),
        right_hand=wardrobe.cutlass(),
        left_hand=wardrobe.buckler(BLUE),
    )  # fmt: skip
    return fighter("CrewWarrior", outfit, figure.add_swing)


def crew_archer():
    outfit = Outfit(
        TANNED, BLOND, BLUE, WOOD,
        head=wardrobe.feathered_cap(BLUE, WHITE) + wardrobe.ponytail(BLOND),
        back=wardrobe.quiver(WHITE),
        left_hand=wardrobe.bow(),
    )  # fmt: skip
    return fighter("CrewArcher", outfit, figure.add_shot)


def crew_scout():
    outfit = Outfit(
        DARK, BLACK, BLUE, NAVY, stripe=WHITE,
        head=wardrobe.bandana(BLUE.mix(WATER, 0.4)),
        right_hand=wardrobe.dagger(),
        left_hand=wardrobe.dagger(),
    )  # fmt: skip
    return fighter("CrewScout", outfit, figure.add_stabs)


def pirate_warrior():
    outfit = Outfit(
        TANNED, BLACK, CRIMSON, CHARCOAL, scowl=True,
        head=wardrobe.tricorn(CHARCOAL, CORAL) + wardrobe.beard(BLACK) + wardrobe.eye_patch(),
        right_hand=wardrobe.axe(),
        left_hand=wardrobe.buckler(CRIMSON),
    )  # fmt: skip
    return fighter("PirateWarrior", outfit, figure.add_swing)


def pirate_archer():
    outfit = Outfit(
        BROWN, BLACK, CRIMSON, CHARCOAL, scowl=True,
        head=wardrobe.feathered_cap(CRIMSON, CHARCOAL) + wardrobe.moustache(BLACK),
        back=wardrobe.quiver(CORAL),
        left_hand=wardrobe.bow(),
    )  # fmt: skip
    return fighter("PirateArcher", outfit, figure.add_shot)


def pirate_scout():
    outfit = Outfit(
        FAIR, GINGER, CORAL, CHARCOAL, stripe=CHARCOAL, scowl=True,
        head=wardrobe.bandana(CORAL) + wardrobe.mask(CHARCOAL),
        right_hand=wardrobe.dagger(),
        left_hand=wardrobe.dagger(),
    )  # fmt: skip
    return fighter("PirateScout", outfit, figure.add_stabs)


def boss():
    hat = wardrobe.bicorn(CHARCOAL) + wardrobe.feather(CORAL).turned(roll=-30).at(0.25, 0.75)
    outfit = Outfit(
        TANNED, GINGER, PURPLE.shade(0.75), CHARCOAL, scowl=True, boots=INK,
        head=hat + wardrobe.beard(GINGER, 0.4) + wardrobe.eye_patch(),
        back=wardrobe.cape(CRIMSON) + wardrobe.epaulettes(),
        right_hand=wardrobe.axe(double=True).scaled(1.15),
    )  # fmt: skip
    return fighter("Boss", outfit, figure.add_swing).resize(BOSS_SCALE)


MODELS = {
    f"characters/{make.__name__}": make
    for make in (
        crew_warrior,
        crew_archer,
        crew_scout,
        pirate_warrior,
        pirate_archer,
        pirate_scout,
        boss,
    )
}
