#!/usr/bin/python3
"""Lays the pictures that the scripts beside this file take out on contact sheets, each under its name.

    sheets.py SHOTS OUTPUT

The pictures come in the order in which the scripts, taken by name, take them; a picture that is missing is
shown as a gap with its name, so that nothing drops off the sheets unseen.
"""

import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SCRIPTS = Path(__file__).parent
SHOT = re.compile(r"^\s*shot\s+(\S+\.png)\s*$")
FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"

SCALE = 0.5
COLUMNS = 8  # Of upright pictures, in a row.
ROWS = 4  # To a sheet.
GAP = 24
CAPTION = 40
PAPER = "#FBF0D5"
INK = "#2B2118"
CORAL = "#E5573F"


def shot_names():
    for script in sorted(SCRIPTS.glob("*.play")):
        for line in script.read_text(encoding="utf-8").splitlines():
            if match := SHOT.match(line):
                yield match[1]


def caption_of(name):
    return Path(name).stem.replace("_", " ")


def thumbnail(path, upright):
    if not path.exists():
        return Image.new("RGB", (int(upright[0] * SCALE), int(upright[1] * SCALE)), CORAL)
    picture = Image.open(path).convert("RGB")
    return picture.resize((int(picture.width * SCALE), int(picture.height * SCALE)), Image.LANCZOS)


def rows_of(thumbnails, width):
    """Fills rows from the left, as wide as `width` at the most."""
    row, used = [], 0
    for name, picture in thumbnails:
        if row and used + picture.width > width:
            yield row
            row, used = [], 0
        row.append((name, picture))
        used += picture.width + GAP
    if row:
        yield row


def draw_sheet(rows, width, font):
    heights = [max(picture.height for _, picture in row) + CAPTION for row in rows]
    sheet = Image.new("RGB", (width + GAP, sum(heights) + GAP * (len(rows) + 1)), PAPER)
    draw = ImageDraw.Draw(sheet)
    top = GAP
    for row, height in zip(rows, heights):
        left = GAP
        for name, picture in row:
            sheet.paste(picture, (left, top))
            draw.text((left, top + picture.height + 6), caption_of(name), fill=INK, font=font)
            left += picture.width + GAP
        top += height + GAP
    return sheet


def main():
    shots, output = Path(sys.argv[1]), Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    names = list(shot_names())
    upright = next((Image.open(shots / name).size for name in names if (shots / name).exists()), (540, 1170))
    upright = (min(upright), max(upright))
    thumbnails = [(name, thumbnail(shots / name, upright)) for name in names]
    width = COLUMNS * (int(upright[0] * SCALE) + GAP) - GAP
    font = ImageFont.truetype(FONT, 22)
    rows = list(rows_of(thumbnails, width))
    for number, start in enumerate(range(0, len(rows), ROWS), start=1):
        path = output / f"sheet_{number}.png"
        draw_sheet(rows[start:start + ROWS], width, font).save(path)
        print(path)
    missing = [name for name in names if not (shots / name).exists()]
    if missing:
        print("Not taken: " + ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
