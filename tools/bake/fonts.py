"""Bakes the letters that the game can set into one atlas of signed distances.

fonts/glyphs.png holds every glyph. fonts/<face>.font holds one face's metrics, little-endian, in the
records named below; src/engine/text/font.cpp reads them.
"""

import math
import struct
from dataclasses import dataclass
from pathlib import Path

from job import BakeError, Job

MAGIC = b"FNT1"
HEADER = struct.Struct("<4sffII")  # magic, cap height, spread, glyph count, kerning pair count
GLYPH = struct.Struct("<I9f")  # code, advance, box (left, bottom, right, top), uv (min, max)
KERNING = struct.Struct("<HHf")  # first code, second code, adjustment

ATLAS_WIDTH = 2048
SPREAD = 0.2  # Ems from the contour to where the field ends; it bounds an outline's width.
OVERSAMPLING = 7  # Odd, so that each texel has a sample at its centre.
LEVEL_STEP = 3  # Fewer grey levels make a much smaller file, and no edge that the eye can tell.
MINOR_EM = 30  # Texels to the em for letters that are rarely shown large.


def codes(*ranges):
    return {code for first, last in ranges for code in range(first, last + 1)}


EVERYDAY = codes((0x20, 0x7E)) | set(map(ord, "×…–’"))
WESTERN = EVERYDAY | codes((0xA0, 0xFF), (0x2010, 0x2015), (0x2018, 0x201E)) | set(map(ord, "•‹›€™−"))
EUROPEAN = WESTERN | codes((0x100, 0x17F), (0x218, 0x21B))
LATIN = EUROPEAN | codes((0x1EA0, 0x1EF9)) | set(map(ord, "ƏəƠơƯưʻʼ"))
GREEK = codes((0x384, 0x3CE))
CYRILLIC = codes((0x400, 0x45F), (0x490, 0x49B), (0x4A2, 0x4A3), (0x4AE, 0x4BB), (0x4D8, 0x4D9), (0x4E8, 0x4E9))
SYMBOLS = set(map(ord, "№←↑→↓∞≈≤≥★✓\ufffd"))


@dataclass(frozen=True)
class Face:
    name: str
    source: Path
    wanted: set
    em: int  # Texels to the em for the everyday letters.
    weight_of: object = None  # A face whose strokes this one's are made as thick as.


FONTS = Path("/usr/share/fonts")
TITLE = Face("title", FONTS / "opentype/lemonada/Lemonada-Bold.otf", EUROPEAN, 60)
BODY = Face("body", FONTS / "truetype/quicksand/Quicksand-Bold.ttf", LATIN, 56)
# Greek, Cyrillic and the rarer letters stand among the body's, so they are set in its weight: the book face,
# whose strokes are a little thinner, thickened to match.
FALLBACK = Face(
    "fallback",
    FONTS / "truetype/dejavu/DejaVuSans.ttf",
    LATIN | GREEK | CYRILLIC | SYMBOLS,
    MINOR_EM,
    weight_of=BODY,
)
FACES = (TITLE, BODY, FALLBACK)
STEM = "l"  # A letter that is one upright stroke in every face.


@dataclass
class Glyph:
    code: int
    advance: float
    box: tuple = (0, 0, 0, 0)  # Ems from the pen, y up.
    field: object = None  # None for a blank.
    place: tuple = (0, 0)  # Of the field's top left corner in the atlas.


def distance_to(mask):
    """For the centre of each texel, the distance in samples to the nearest sample set in `mask`."""
    import numpy as np

    height, width = mask.shape
    rows = np.arange(height, dtype=np.float32)[:, None]
    far = np.float32(height + width)
    above = rows - np.maximum.accumulate(np.where(mask, rows, -far), axis=0)
    below = np.minimum.accumulate(np.where(mask, rows, 2 * far)[::-1], axis=0)[::-1] - rows
    centres = slice(OVERSAMPLING // 2, None, OVERSAMPLING)
    vertical = np.minimum(above, below)[centres] ** 2
    columns = np.arange(width, dtype=np.float32)
    horizontal = (columns[centres, None] - columns[None, :]) ** 2
    return np.sqrt((vertical[:, None, :] + horizontal[None, :, :]).min(axis=2))


def stem_width(face):
    """In ems: how thick the face's upright strokes are."""
    import numpy as np
    from PIL import Image, ImageDraw, ImageFont

    size = 1000
    font = ImageFont.truetype(str(face.source), size, layout_engine=ImageFont.Layout.BASIC)
    left, top, right, bottom = font.getbbox(STEM, anchor="ls")
    picture = Image.new("L", (right - left, bottom - top))
    ImageDraw.Draw(picture).text((-left, -top), STEM, fill=255, font=font, anchor="ls")
    inked = np.asarray(picture)[(bottom - top) // 2] >= 128
    return inked.sum() / size


def draw_glyph(font, code, advance, thickening=0.0):
    """`thickening` moves the contour outwards by so many ems, and widens the advance to keep the spacing."""
    import numpy as np
    from PIL import Image, ImageDraw

    left, top, right, bottom = font.getbbox(chr(code), anchor="ls")
    if right <= left or bottom <= top:
        return Glyph(code, advance + 2 * thickening)
    margin = round(SPREAD * font.size)
    left, top = left - margin, top - margin
    spans = (right + margin - left, bottom + margin - top)
    width, height = (math.ceil(span / OVERSAMPLING) * OVERSAMPLING for span in spans)
    picture = Image.new("L", (width, height))
    ImageDraw.Draw(picture).text((-left, -top), chr(code), fill=255, font=font, anchor="ls")

    inside = np.asarray(picture) >= 128
    signed = distance_to(~inside) - distance_to(inside)
    signed -= 0.5 * np.sign(signed)  # The contour runs between two samples.
    signed += thickening * font.size
    levels = np.clip(0.5 + signed / (2 * SPREAD * font.size), 0, 1) * 255
    field = (np.round(levels / LEVEL_STEP) * LEVEL_STEP).astype(np.uint8)
    left, bottom, right, top = (edge / font.size for edge in (left, -top - height, left + width, -top))
    box = (left + thickening, bottom, right + thickening, top)
    return Glyph(code, advance + 2 * thickening, box, field)


def draw_face(face, tables, wanted):
    from PIL import ImageFont

    names = tables.getBestCmap()
    fonts = {
        em: ImageFont.truetype(str(face.source), em * OVERSAMPLING, layout_engine=ImageFont.Layout.BASIC)
        for em in (face.em, MINOR_EM)
    }
    thickening = (stem_width(face.weight_of) - stem_width(face)) / 2 if face.weight_of else 0.0
    glyphs = []
    for code in sorted(wanted & names.keys()):
        advance = tables["hmtx"][names[code]][0] / tables["head"].unitsPerEm
        glyphs.append(draw_glyph(fonts[face.em if code in EVERYDAY else MINOR_EM], code, advance, thickening))
    return glyphs


def pair_adjustments(subtable, names):
    """The (first, second, adjustment) that one pair-positioning subtable holds for the named glyphs."""
    for index, first in enumerate(subtable.Coverage.glyphs):
        if first not in names:
            continue
        if subtable.Format == 1:
            values = {pair.SecondGlyph: pair.Value1 for pair in subtable.PairSet[index].PairValueRecord}
        else:
            row = subtable.Class1Record[subtable.ClassDef1.classDefs.get(first, 0)].Class2Record
            values = {second: row[subtable.ClassDef2.classDefs.get(second, 0)].Value1 for second in names}
        for second in values.keys() & names:
            yield first, second, getattr(values[second], "XAdvance", 0)


def kerning(tables, wanted):
    """Sorted (first code, second code, ems) for the pairs that are not set at their plain advance."""
    code_of = {name: code for code, name in sorted(tables.getBestCmap().items(), reverse=True) if code in wanted}
    pairs = {}
    for lookup in tables["GPOS"].table.LookupList.Lookup:
        if lookup.LookupType != 2:
            continue
        for subtable in lookup.SubTable:
            for first, second, units in pair_adjustments(subtable, code_of.keys()):
                pairs.setdefault((code_of[first], code_of[second]), units)  # The first subtable wins.
    return [(*pair, units / tables["head"].unitsPerEm) for pair, units in sorted(pairs.items()) if units]


def pack(glyphs):
    """Places the glyphs on shelves, tallest first, and returns the atlas."""
    import numpy as np

    drawn = sorted((glyph for glyph in glyphs if glyph.field is not None), key=lambda glyph: -len(glyph.field))
    x = y = bottom = 0
    for glyph in drawn:
        height, width = glyph.field.shape
        if x + width > ATLAS_WIDTH:
            x, y = 0, bottom
        glyph.place = (x, y)
        x, bottom = x + width, max(bottom, y + height)
    atlas = np.zeros((bottom, ATLAS_WIDTH), np.uint8)
    for glyph in drawn:
        (x, y), (height, width) = glyph.place, glyph.field.shape
        atlas[y : y + height, x : x + width] = glyph.field
    return atlas


def metrics(tables, glyphs, atlas_height):
    cap_height = getattr(tables["OS/2"], "sCapHeight", 0) / tables["head"].unitsPerEm
    pairs = kerning(tables, {glyph.code for glyph in glyphs if glyph.code in WESTERN or glyph.code in CYRILLIC})
    records = [HEADER.pack(MAGIC, cap_height, SPREAD, len(glyphs), len(pairs))]
    for glyph in glyphs:
        x, y = glyph.place
        height, width = (0, 0) if glyph.field is None else glyph.field.shape
        uv = (x / ATLAS_WIDTH, y / atlas_height, (x + width) / ATLAS_WIDTH, (y + height) / atlas_height)
        records.append(GLYPH.pack(glyph.code, glyph.advance, *glyph.box, *uv))
    return b"".join(records + [KERNING.pack(*pair) for pair in pairs])


def bake_fonts(output):
    from fontTools.ttLib import TTFont
    from PIL import Image

    tables = {face.name: TTFont(face.source) for face in FACES}
    in_body = BODY.wanted & tables[BODY.name].getBestCmap().keys()
    glyphs = {
        face.name: draw_face(face, tables[face.name], face.wanted - in_body if face is FALLBACK else face.wanted)
        for face in FACES
    }
    atlas = pack([glyph for drawn in glyphs.values() for glyph in drawn])
    Image.fromarray(atlas).save(output.path("fonts/glyphs.png"), optimize=True)
    for name, drawn in glyphs.items():
        output.write(f"fonts/{name}.font", metrics(tables[name], drawn, len(atlas)))


def jobs(baked):
    for face in FACES:
        if not face.source.exists():
            raise BakeError(f"{face.source} is missing: tools/packages.txt names the font packages")
    yield Job("atlas", [face.source for face in FACES], bake_fonts)
