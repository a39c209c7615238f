"""Bakes assets/pictures/ into small palette PNGs, which the game packs into its atlas as it needs them.

assets/pictures/README.md describes the three kinds of source.
"""

import io
import json
import runpy
import subprocess
import sys
from pathlib import Path

import icon_style
from job import ASSETS, ROOT, BakeError, Job, files_under

SOURCES = ASSETS / "pictures"
ICON_SET = ROOT / "node_modules/@iconify-json/game-icons/icons.json"


def rasterise(svg):
    from PIL import Image

    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(" ".join(result.stderr.decode().split()))
    return Image.open(io.BytesIO(result.stdout))


def colour_the_clear_pixels(picture):
    """Gives clear pixels the mean colour of the picture's rim, which filtering would otherwise darken."""
    import numpy as np

    palette = np.array(picture.getpalette("RGBA"), np.uint8).reshape(-1, 4)
    pixels = palette[np.asarray(picture)]
    rim = pixels[(pixels[..., 3] > 0) & (pixels[..., 3] < 255)]
    if len(rim):
        palette[palette[:, 3] == 0, :3] = rim[:, :3].mean(axis=0)
        picture.putpalette(palette.tobytes(), "RGBA")


def save(output, source, name, picture):
    """Writes a picture, given as SVG text or as an image, under its source's folder."""
    from PIL import Image

    if isinstance(picture, str):
        picture = rasterise(picture)
    picture = picture.convert("RGBA").quantize(method=Image.Quantize.LIBIMAGEQUANT)
    colour_the_clear_pixels(picture)
    picture.save(output.path(f"{source.parent.relative_to(ASSETS)}/{name}.png"), optimize=True)


def bake_drawing(output, source):
    save(output, source, source.stem, source.read_text())


def bake_script(output, source):
    sys.path.append(str(source.parent))
    for name, picture in runpy.run_path(str(source))["pictures"]().items():
        save(output, source, name, picture)


def bake_icons(output, source):
    icons = json.loads(ICON_SET.read_text())["icons"]
    for number, line in enumerate(source.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if len(words) not in (2, 3):
            raise BakeError(f"line {number}: expected a name, an icon and perhaps a tint")
        name, icon, *tint = words
        if icon not in icons:
            raise BakeError(f"line {number}: the icon set has no '{icon}'")
        save(output, source, name, icon_style.shaded(icons[icon]["body"], *tint))


def jobs(baked):
    for source in files_under(SOURCES):
        name = str(source.relative_to(SOURCES))
        if source.suffix == ".svg":
            yield Job(name, [source], bake_drawing, (source,))
        elif source.suffix == ".py" and not source.name.startswith("_"):
            shared = sorted(source.parent.glob("_*.py"))
            yield Job(name, [source, Path(icon_style.__file__), *shared], bake_script, (source,))
        elif source.suffix == ".icons":
            if not ICON_SET.exists():
                raise BakeError("the icon set is missing: run 'npm ci'")
            inputs = [source, Path(icon_style.__file__), ICON_SET.with_name("package.json")]
            yield Job(name, inputs, bake_icons, (source,))
