#!/usr/bin/python3
"""Draws the models of one script in assets/models/ side by side, to look at while working on it."""

import sys

sys.dont_write_bytecode = True

import argparse
import importlib

from PIL import Image, ImageDraw

from modelling.camera import Camera
from modelling.render import render
from models import SCRIPTS

BACKGROUND = "#2AA5C0"
CLIP_FRAMES = 6


def views(script, options):
    """Yields a caption, a mesh and the mesh to frame, for each tile."""
    for address, make in script.MODELS.items():
        if options.only and not any(word in address for word in options.only):
            continue
        model = make()
        rest = model.flattened()
        if not options.clips:
            low, high = rest.bounds()
            size = " x ".join(f"{side:.1f}" for side in high - low)
            yield f"{address}  {size} m  {len(rest)} triangles", rest, rest
        for name in options.clips:
            for frame in range(CLIP_FRAMES):
                time = model.clips[name].seconds * frame / (CLIP_FRAMES - 1)
                yield f"{name} {time:.2f} s", model.flattened(name, time), rest.scaled(1.4)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("script", help="its name, such as ships")
    parser.add_argument("picture", help="the PNG file to write")
    parser.add_argument("--only", nargs="+", help="words to look for in the addresses")
    parser.add_argument("--clips", nargs="+", default=[], help="show these clips frame by frame")
    parser.add_argument("--yaw", nargs="+", type=float, default=[215], help="camera headings")
    parser.add_argument("--pitch", type=float, default=28)
    parser.add_argument("--tile", type=int, default=500, help="pixels to a model")
    parser.add_argument("--columns", type=int, default=3)
    options = parser.parse_args()

    sys.path.append(str(SCRIPTS))
    script = importlib.import_module(options.script)
    tiles = [(*view, yaw) for view in views(script, options) for yaw in options.yaw]
    side, columns = options.tile, options.columns
    page = Image.new("RGB", (side * columns, side * -(-len(tiles) // columns)), BACKGROUND)
    for index, (caption, mesh, frame, yaw) in enumerate(tiles):
        corner = (side * (index % columns), side * (index // columns))
        tile = render(mesh, Camera.framing(frame, (side, side), options.pitch, yaw))
        page.paste(tile, corner, tile)
        ImageDraw.Draw(page).text(corner, caption)
    page.save(options.picture)


if __name__ == "__main__":
    main()
