"""The people who can be hired."""

from _parts import *


def pictures():
    return {
        "pim_tansy": portrait(FAIR, BLOND, [parted], shirt(WHITE) + neckerchief(GREEN), SMILE, FRECKLES, MEDICS_CROSS),
        "odile_marrow": portrait(
            BROWN, CHESTNUT, [bun, parted], coat(WHITE, SEA), LIPS, LASHES, headband(WHITE), MEDICS_CROSS
        ),
        "doctor_ashgrove": portrait(
            ROSY, GREY, [sideburns, goatee], coat(COAL), SMILE, SPECTACLES, brimmed_hat(COAL, GREEN), MEDICS_CROSS
        ),
        "nico_farthing": portrait(
            TAN, CHESTNUT, [sideburns], shirt(GREEN) + neckerchief(GOLD), SMIRK, knitted_cap(WOOD)
        ),
        "saffi_okoro": portrait(DEEP, BLACK, [], shirt(GOLD) + pearls(), GRIN, LASHES, turban(SEA), both(EARRING)),
        "madame_quill": portrait(
            FAIR, GREY, [curls], coat(PLUM), LIPS, LASHES, SPECTACLES, feather(WHITE), brimmed_hat(PLUM, GOLD)
        ),
        "big_tolly": portrait(ROSY, CHESTNUT, [sideburns, beard], shirt(WHITE, NAVY), GRIN, knitted_cap(CORAL)),
        "hanne_brack": portrait(
            FAIR, BLOND, [plaits, parted], shirt(NAVY) + neckerchief(WHITE), SMIRK, LASHES, knitted_cap(NAVY)
        ),
        "gideon_stoke": portrait(
            DEEP, BLACK, [sideburns, beard], coat(CORAL, GOLD, True), SMIRK, tricorn(NAVY), brow=STERN_BROW
        ),
        "wren_tiller": portrait(TAN, GINGER, [tousled], shirt(WHITE, GREEN), GRIN, LASHES, FRECKLES),
        "mateo_brisa": portrait(TAN, BLACK, [long_hair, moustache], coat(SEA, WHITE), SMILE, bandana(GOLD), EARRING),
        "ysolde_keel": portrait(
            FAIR, GINGER, [long_hair], coat(NAVY, GOLD, True), LIPS, LASHES, feather(WHITE), tricorn(SEA, cockade(GOLD))
        ),
        "digby_moles": portrait(
            ROSY, CHESTNUT, [sideburns, stubble], shirt(MOSS), SMILE, SPECTACLES, brimmed_hat(WOOD, STRAW)
        ),
        "zuri_goldleaf": portrait(
            DEEP, BLACK, [curls], coat(WOOD), GRIN, LASHES, both(EARRING), brimmed_hat(STRAW, CORAL)
        ),
        "lucky_lazlo": portrait(
            FAIR, BLOND, [moustache, goatee], coat(GREEN, GOLD, True), GRIN, feather(GOLD), brimmed_hat(GREEN, GOLD)
        ),
        "pip_crowsnest": portrait(BROWN, BLACK, [tousled], shirt(CORAL) + neckerchief(WHITE), GRIN),
        "noor_farsight": portrait(TAN, BLACK, [], shirt(NAVY), LIPS, LASHES, hood(SEA)),
        "old_merlow": portrait(BROWN, GREY, [long_hair, beard, moustache], coat(MOSS), SMILE, EYE_PATCH, tricorn(WOOD)),
        "bram_oakarm": portrait(ROSY, BLOND, [tousled, stubble], shirt(WHITE, WOOD), SMILE, headband(CORAL)),
        "tavita_longstroke": portrait(
            BROWN, BLACK, [bun, parted, goatee], shirt(CORAL) + pearls(), GRIN, headband(GREEN)
        ),
        "mighty_marga": portrait(
            ROSY, GINGER, [curls, parted], shirt(NAVY, WHITE), GRIN, LASHES, headband(GOLD), both(EARRING)
        ),
        "fizz_tinder": portrait(FAIR, GINGER, [tousled], shirt(COAL), GRIN, FRECKLES, GOGGLES, brow=""),
        "rocco_linstock": portrait(
            TAN, BLACK, [sideburns, moustache, stubble], shirt(COAL, CORAL), SMILE, bandana(COAL), EARRING
        ),
        "thunder_bess": portrait(
            DEEP, GREY, [curls, parted], coat(CORAL, COAL, True), GRIN, LASHES, GOGGLES, brow=STERN_BROW
        ),
        "hob_cutler": portrait(
            ROSY, CHESTNUT, [parted, stubble], shirt(WOOD), GRIN, SCAR, headband(COAL), brow=STERN_BROW
        ),
        "fern_fletcher": portrait(
            TAN, CHESTNUT, [plaits, parted], shirt(GREEN), SMILE, LASHES, ARROWS, headband(GREEN)
        ),
        "jory_quickfoot": portrait(FAIR, BLOND, [tousled], shirt(MOSS), SMIRK, FRECKLES, hood(WOOD)),
        "astrid_ironside": portrait(FAIR, BLOND, [plaits], shirt(STEEL), SMIRK, LASHES, helmet(), brow=STERN_BROW),
        "kenji_longshot": portrait(
            ROSY, BLACK, [bun, parted, goatee], coat(NAVY, STEEL), SMILE, ARROWS, headband(WHITE)
        ),
        "lila_shade": portrait(BROWN, BLACK, [parted], shirt(COAL), LIPS, LASHES, hood(PLUM)),
        "baron_breakwater": portrait(
            TAN, GREY, [beard, moustache], coat(STEEL, CORAL, True), SMIRK, HORNS, helmet(), brow=STERN_BROW
        ),
        "imara_skypiercer": portrait(DEEP, BLACK, [long_hair, parted], coat(WHITE), GRIN, LASHES, ARROWS, tiara()),
        "silent_sable": portrait(TAN, BLACK, [parted], shirt(COAL), MASK, hood(NAVY), brow=STERN_BROW),
    }
