"""Portraits, put together from parts. Each is a bust on a clear ground, cut to fit a rarity frame.

Parts are drawn on a sheet of 192 units; the face is centred on x = 96, with the eyes at y = 96.
"""

from icon_style import CREAM, INK, WHITE, mix

GOLD, CORAL, NAVY, SEA, WOOD, GREEN = "#FFC640", "#E5573F", "#1D4466", "#1F9BB8", "#8A5632", "#3E9A55"
PLUM, COAL, STRAW, STEEL, PINK, MOSS = "#8445A8", "#3A3540", "#EBC66F", "#B4C2CC", "#E86FA6", "#4B6455"
FAIR, ROSY, TAN, BROWN, DEEP = "#FBD5B5", "#F3B993", "#DB9E68", "#B07546", "#855232"
BLACK, CHESTNUT, GINGER, BLOND, GREY = "#332C38", "#70422A", "#D9622B", "#F2C14E", "#E4E4E8"


def shape(path, fill):
    return f'<path d="{path}" fill="{fill}"/>'


def patch(path, fill, opacity=1):
    """A shape without an outline."""
    return f'<path d="{path}" fill="{fill}" opacity="{opacity}" stroke="none"/>'


def line(path, colour=INK, width=3):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(x, y, radius, fill, outlined=True):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke-width="{2.5 if outlined else 0}"/>'


def both(left):
    """A part and its mirror image."""
    return f'{left}<g transform="matrix(-1 0 0 1 192 0)">{left}</g>'


def darker(colour):
    return mix(colour, INK, 0.25)


# Clothes.

TORSO = "M24 196c0-36 22-50 54-54h36c32 4 54 18 54 54z"


def shirt(colour, stripes=None):
    bands = line("M52 156h88M37 169h118M30 182h132", stripes, 6) if stripes else ""
    return shape(TORSO, colour) + bands + line(TORSO)


def coat(colour, trim=GOLD, epaulettes=False):
    front = shape("M80 141h32l-4 55H84z", CREAM) + shape("M86 146h20l-3 20-7 6-7-6z", WHITE)
    lapel = shape("M78 138l-14 12 8 12-5 6 20 28 1-30z", trim)
    fringe = shape("M30 164q6-16 28-16l3 12q-14 2-22 14z", GOLD) if epaulettes else ""
    return shape(TORSO, colour) + front + both(lapel + fringe)


def neckerchief(colour):
    return shape("M74 140q22 14 44 0l2 8-24 26-24-26z", colour)


def pearls():
    return both(disc(76, 147, 4.5, WHITE) + disc(80, 155, 4.5, WHITE) + disc(87, 161, 4.5, WHITE)) + disc(96, 164, 6, WHITE)


# Hair behind the head.


def long_hair(colour):
    return shape("M96 42c-40 0-50 28-50 56 0 18-12 26-8 42 4 14 24 16 36 8h44c12 8 32 6 36-8 4-16-8-24-8-42 0-28-10-56-50-56z", colour)


def curls(colour):
    places = ((54, 120), (46, 100), (48, 77), (60, 57), (82, 46))
    return both("".join(disc(x, y, 17, colour) for x, y in places)) + both(patch("M96 40L56 56 42 98l14 28h40z", colour))


def plaits(colour):
    return both("".join(shape(f"M{x} {y}c-14 4-12 20 0 22 12-2 14-18 0-22z", colour) for x, y in ((50, 134), (52, 118), (55, 102))))


def bun(colour):
    return disc(96, 38, 19, colour)


# Hair and beards in front.


def parted(colour):
    return shape("M55 98c-6-36 14-54 41-54s47 18 41 54c-6-10-14-16-22-28-12 12-34 14-50 14z", colour)


def tousled(colour):
    return shape("M56 98l-8-26 8 1-4-18 14 2 4-17 14 8 12-14 9 13 17-7 2 16 15 1-4 15 9 2-8 24-8-20-10 3-8-11-12 11-8-10-12 11-14-3z", colour)


def sideburns(colour):
    return both(shape("M56 72l12 4-3 30-9-4z", colour))


def beard(colour):
    return shape("M57 102c-4 34 14 54 39 62 25-8 43-28 39-62-6 10-12 14-20 13-10-5-28-5-38 0-8 1-14-3-20-13z", colour)


def moustache(colour):
    return both(shape("M96 113c-10-5-14 4-26-1 2 14 20 14 26 7z", colour))


def goatee(colour):
    return shape("M87 135q9 3 18 0-1 12-9 19-8-7-9-19z", colour)


def stubble(colour):
    return patch("M60 110c4 22 18 32 36 32s32-10 36-32c-10 10-22 4-36 4s-26 6-36-4z", colour, 0.25)


# Hats.


def skull(y):
    bones = line(f"M84 {y + 2}l24 12M108 {y + 2}l-24 12", CREAM, 3.5)
    return bones + disc(96, y + 2, 8, CREAM, False) + both(disc(92.6, y + 2, 2.2, INK, False))


def tricorn(colour, emblem=""):
    brim = "M24 62c20 0 34-10 44-24 14-20 42-20 56 0 10 14 24 24 44 24-6 18-22 20-36 18-22-8-50-8-72 0-14 2-30 0-36-18z"
    trim = line("M32 67c18-2 31-11 41-25 12-17 34-17 46 0 10 14 23 23 41 25", GOLD, 4.5)
    return shape(brim, colour) + trim + emblem


def bandana(colour):
    knot = shape("M134 78l24 4-6 12zM134 80l14 24-14 0z", darker(colour))
    dots = "".join(disc(x, y, 3, CREAM, False) for x, y in ((72, 66), (88, 55), (106, 55), (97, 68), (120, 66)))
    return knot + shape("M55 86c-2-28 16-42 41-42s43 14 41 42c-22-13-60-13-82 0z", colour) + dots


def knitted_cap(colour):
    crown = disc(96, 31, 9, CREAM) + shape("M58 72c0-24 16-36 38-36s38 12 38 36z", colour)
    return crown + shape("M54 68c26-10 58-10 84 0v16c-26-10-58-10-84 0z", darker(colour))


def brimmed_hat(colour, band):
    crown = shape("M64 66c0-24 12-36 32-36s32 12 32 36z", colour) + shape("M65 54q31-8 62 0l1 12H64z", band)
    return crown + shape("M28 78c14-22 122-22 136 0-6 10-22 6-32 3-22-7-50-7-72 0-10 3-26 7-32-3z", colour)


def feather(colour):
    return shape("M120 60c-2-22 16-40 42-40 0 24-16 40-42 40z", colour) + line("M120 60l28-26", darker(colour), 2)


def toque():
    puff = shape("M64 64C38 54 48 24 74 30c8-18 36-18 44 0 26-6 36 24 10 34z", WHITE)
    return puff + shape("M60 60q36-8 72 0v18q-36-8-72 0z", GREY)


def turban(colour):
    cloth = shape("M54 88C40 50 66 28 96 28s56 22 42 60c-14-6-30-10-42-18-12 8-28 12-42 18z", colour)
    return cloth + line("M96 70c12-14 24-20 38-20M96 70C84 56 72 50 58 50", darker(colour)) + disc(96, 60, 8, CORAL)


def tiara():
    return shape("M72 58l-4-22 16 10 12-20 12 20 16-10-4 22q-24-8-48 0z", GOLD) + disc(96, 45, 3.5, CORAL, False)


def flower():
    petals = "".join(disc(130 + x, 66 + y, 7, "#FF8FB8") for x, y in ((0, -9), (9, -3), (5, 8), (-5, 8), (-9, -3)))
    return petals + disc(130, 66, 5, GOLD)


def hood(colour):
    opening = "M96 62c-22 4-36 18-36 40 0 24 18 40 36 44 18-4 36-20 36-44 0-22-14-36-36-40z"
    outside = "M96 24c-34 10-54 44-54 80 0 28 24 48 54 56 30-8 54-28 54-56 0-36-20-70-54-80z"
    return f'<path d="{outside}{opening}" fill="{colour}" fill-rule="evenodd"/>'


def helmet(colour=STEEL):
    dome = shape("M56 80c0-30 18-44 40-44s40 14 40 44z", colour) + line("M70 60q6-13 18-16", WHITE, 4)
    return dome + shape("M50 74q46-12 92 0v12q-46-12-92 0z", darker(colour)) + shape("M91 30h10v60l-5 6-5-6z", GOLD)


def headband(colour):
    return shape("M134 76l22 8-8 9z", darker(colour)) + shape("M56 70q40-14 80 0l1 12q-41-13-82 0z", colour)


def cockade(colour):
    return disc(96, 52, 9, colour) + disc(96, 52, 4, WHITE)


# Small things.

HORNS = both(shape("M62 68C40 68 30 48 36 28c6 16 16 22 32 22z", CREAM))
MEDICS_CROSS = disc(96, 56, 13, WHITE) + line("M96 49v14M89 56h14", GREEN, 5.5)
GOGGLES = line("M56 72h80", INK, 7) + both(disc(81, 69, 13, GOLD) + disc(81, 69, 8, "#9BE3F0"))
ARROWS = line("M146 158l14-42M152 162l20-34", WOOD, 4) + shape("M158 124l-5-10 11-14 2 18zM168 136l-3-11 13-11-1 18z", CORAL)
MASK = shape("M58 108q38-8 76 0c-2 24-18 38-38 46-20-8-36-22-38-46z", COAL)

EYE_PATCH = line("M58 80l76 22", INK, 3.5) + shape("M102 90h21q1 17-11 17t-10-17z", COAL)
SPECTACLES = both('<circle cx="80" cy="97" r="12" fill="#FFF" fill-opacity="0.25" stroke="#8F5510"/>') + line("M92 96h8", "#8F5510")
EARRING = line("M54 109a6.5 6.5 0 1 0 .1 0", GOLD, 3.5)
FRECKLES = both("".join(disc(x, y, 1.3, WOOD, False) for x, y in ((70, 109), (76, 112), (80, 108))))
LASHES = both(line("M75 93l-5-3", INK, 2.5))
SCAR = line("M70 104l7 13M69 111l7-3", "#9C3F2C", 2)
PIPE = line("M104 127l24 9", INK, 5) + shape("M124 124h16v10q0 8-8 8t-8-8z", WOOD)

SMILE = line("M86 123q10 9 20 0")
GRIN = shape("M83 121q13 3 26 0-2 13-13 13t-13-13z", WHITE)
SMIRK = line("M87 126q12 3 20-5")
LIPS = line("M87 123q9 8 18 0", "#B8323A", 4.5)

KIND_BROW, STERN_BROW = "M72 86q7-5 15-2", "M71 83l17 5"


def head(skin, hair, brow):
    ears = both(disc(56, 102, 8.5, skin))
    face = shape("M58 88c0-26 16-38 38-38s38 12 38 38v14c0 24-16 40-38 40s-38-16-38-40z", skin)
    shade = patch("M122 66q11 8 11 36c0 24-15 39-37 39 22-10 30-36 26-75z", WOOD, 0.18)
    cheek = f'<g opacity="0.25">{disc(72, 112, 7, CORAL, False)}</g>'
    eye = f'<ellipse cx="80" cy="97" rx="4.8" ry="6" fill="{INK}" stroke="none"/>'
    glints = disc(81.5, 94.5, 1.9, WHITE, False) + disc(113.5, 94.5, 1.9, WHITE, False)
    nose = line("M91 109q5 5 10 0", mix(skin, INK, 0.45))
    return ears + face + shade + both(cheek + eye + line(brow, darker(hair), 4)) + glints + nose


def portrait(skin, hair, hairdo, clothes, mouth, *extras, brow=KIND_BROW):
    """`hairdo` lists hair parts, which take the hair's colour. The extras are drawn last, in their order."""

    def hair_among(*parts):
        return "".join(part(hair) for part in parts if part in hairdo)

    layers = [
        hair_among(long_hair, curls, plaits, bun),
        clothes,
        shape("M82 128v14q14 18 28 0v-14z", mix(skin, WOOD, 0.3)),
        head(skin, hair, brow),
        hair_among(sideburns, stubble, beard, parted, tousled),
        mouth,
        hair_among(moustache, goatee),
        *extras,
    ]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 192 192">
      <clipPath id="frame"><rect x="11" y="11" width="170" height="170" rx="27"/></clipPath>
      <g clip-path="url(#frame)" stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
        {"".join(layers)}
      </g>
    </svg>"""
