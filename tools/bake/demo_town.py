"""Bake step: what the demo town's servers answer with, its places and its map tiles."""

import json
import math
import runpy

from job import ASSETS, Job

PLACES = ASSETS / "demo" / "places.json"
STREETS = ASSETS / "demo" / "streets.py"

ZOOM = 15
TILE_SIDE = 256
EQUATOR_METRES = 2 * math.pi * 6371000
# Streets are white on pale land, as on a real map. A few shades between keep the edges smooth.
LAND, ROAD, SHADES = (242, 239, 233), (255, 255, 255), 12
EDGE_PIXELS = 2.5


def pixel_of(place):
    """The place on the Web-Mercator map of the whole world, as a complex number: east, and north of its top."""
    northing = math.asinh(math.tan(math.radians(place["lat"]))) / math.tau
    return complex(place["lon"] / 360 + 0.5, northing - 0.5) * TILE_SIDE * 2**ZOOM


def draw_tiles(output):
    import numpy as np
    from PIL import Image

    depth = runpy.run_path(str(STREETS))["depth"]
    places = json.loads(PLACES.read_text())["elements"]
    pixels = np.array([pixel_of(place) for place in places])
    metres_per_pixel = EQUATOR_METRES * math.cos(math.radians(places[0]["lat"])) / (TILE_SIDE * 2**ZOOM)
    centres = np.arange(TILE_SIDE) + 0.5
    palette = np.linspace(LAND, ROAD, SHADES).round().astype(np.uint8).tobytes()

    # Every place's own tile and those around it.
    steps = (-1, 0, 1)
    own = [(int(pixel.real // TILE_SIDE), int(-pixel.imag // TILE_SIDE)) for pixel in pixels]
    for x, y in {(x + east, y + south) for x, y in own for east in steps for south in steps}:
        grid = (x * TILE_SIDE + centres)[None, :] - 1j * (y * TILE_SIDE + centres)[:, None]
        inside = depth((grid - pixels[0]) * metres_per_pixel, (pixels - pixels[0]) * metres_per_pixel)
        coverage = np.clip(inside / (EDGE_PIXELS * metres_per_pixel) + 0.5, 0, 1)
        tile = Image.fromarray((coverage * (SHADES - 1)).round().astype(np.uint8), "P")
        tile.putpalette(palette)
        tile.save(output.path(f"demo/tiles/{ZOOM}/{x}/{y}.png"), optimize=True, bits=4)


def copy_places(output):
    output.write("demo/places.json", PLACES.read_bytes())


def jobs(baked):
    yield Job("places", [PLACES], copy_places)
    yield Job("tiles", [PLACES, STREETS], draw_tiles)
