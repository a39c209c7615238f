"""The faces that the player can choose from, and that quest givers wear."""

from _parts import *


def pictures():
    return {
        "captain_red": portrait(
            ROSY, GINGER, [sideburns, beard, moustache], coat(CORAL), GRIN, tricorn(COAL, skull(48))
        ),
        "captain_raven": portrait(
            TAN, BLACK, [long_hair, parted], coat(PLUM), LIPS, LASHES, feather(CORAL), tricorn(PLUM, skull(48))
        ),
        "old_salt": portrait(ROSY, GREY, [sideburns, beard, moustache], shirt(NAVY), SMILE, PIPE, knitted_cap(SEA)),
        "deckhand": portrait(BROWN, BLACK, [sideburns], shirt(WHITE, SEA), GRIN, bandana(CORAL), EARRING),
        "navigator": portrait(
            DEEP, BLACK, [plaits, parted], coat(SEA, CREAM), GRIN, LASHES, tricorn(WOOD, cockade(GOLD))
        ),
        "buccaneer": portrait(
            TAN, BLACK, [stubble], shirt(WHITE, CORAL), GRIN, EYE_PATCH, SCAR, bandana(NAVY), brow=STERN_BROW
        ),
        "pearl_diver": portrait(BROWN, BLACK, [long_hair, parted], shirt(SEA) + pearls(), GRIN, LASHES, flower()),
        "ships_cook": portrait(
            ROSY, CHESTNUT, [sideburns, moustache], shirt(WHITE) + neckerchief(CORAL), SMILE, toque()
        ),
        "merchant": portrait(TAN, BLACK, [moustache, goatee], coat(GREEN), SMILE, turban(CREAM), EARRING),
        "duchess": portrait(FAIR, BLOND, [curls, parted], shirt(PINK) + pearls(), LIPS, LASHES, tiara()),
        "fisher": portrait(
            FAIR, GINGER, [plaits, parted], shirt(GOLD), SMILE, LASHES, FRECKLES, brimmed_hat(STRAW, SEA)
        ),
        "castaway": portrait(TAN, BLOND, [long_hair, beard, tousled], shirt(CREAM), GRIN),
        "admiral": portrait(
            DEEP, GREY, [sideburns, moustache], coat(NAVY, WHITE, True), SMILE, tricorn(NAVY, cockade(CORAL))
        ),
        "stowaway": portrait(FAIR, CHESTNUT, [tousled], shirt(WOOD) + neckerchief(GREEN), SMIRK, FRECKLES),
        "scholar": portrait(BROWN, GREY, [bun, parted], coat(WOOD, STRAW), SMILE, SPECTACLES),
        "smuggler": portrait(ROSY, BLACK, [parted, stubble], shirt(COAL), SMIRK, SCAR, hood(MOSS), brow=STERN_BROW),
    }
