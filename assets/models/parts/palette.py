"""The colours of the world."""

from modelling.colour import Material, colour

INK = colour("#2B2118")
NAVY = colour("#1D4666")
CORAL = colour("#E5573F")
CRIMSON = colour("#B5302E")
ORANGE = colour("#F28F2F")
GOLD = colour("#FFC640")
BRASS = colour("#D99A2B")
TEAL = colour("#1FA8A8")
BLUE = colour("#3586D6")
PURPLE = colour("#8E4FC9")
PINK = colour("#F67DB4")
WHITE = colour("#FFFBF0")
CREAM = colour("#FBF0D5")
CHARCOAL = colour("#3A3A46")
IRON = colour("#59616E")
STEEL = colour("#C3CFDA")

WOOD = colour("#8A5632")
DARK_WOOD = colour("#5E3A22")
PALE_WOOD = colour("#B98049")
DECK = colour("#DDA965")
ROPE = colour("#D9BC82")
THATCH = colour("#E6B655")
TILE = colour("#DD6243")

SAND = colour("#F7DB94")
WET_SAND = colour("#E5C47E")
EARTH = colour("#A9743F")
GRASS = colour("#72C452")
MEADOW = colour("#97D45C")
LEAF = colour("#3FAE4C")
DARK_LEAF = colour("#2A8A48")
ROCK = colour("#9A9CA3")
BASALT = colour("#625A63")
STONE = colour("#D5CBB4")
SANDSTONE = colour("#E3B679")
SNOW = colour("#F2F8FC")
WATER = colour("#4CCBDD")

LAMP = colour("#FFE08A", Material.Glow)
LAVA = colour("#FF7A22", Material.Glow)

# The game multiplies this by the player's paint.
HULL = colour("#FFFFFF", Material.Hull)
