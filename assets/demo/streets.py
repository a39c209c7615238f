"""The street plan of the demo town, in metres east and north.

Each place has a roundabout and a quarter with a grid of its own. Avenues join neighbouring places, and
boulevards run between the quarters.
"""

import itertools

import numpy as np

AVENUE, BOULEVARD, STREET = 7.5, 5.5, 4.0  # Half widths.
ROUNDABOUT_RADIUS = 105
NEIGHBOURS_WITHIN = 1300
QUARTER_RADIUS = 720
BLOCK = (125, 175)
MISSING_SHARE = 0.24  # Of a grid's stretches between two crossings.


def depth(point, places):
    """How far inside the nearest street each point lies; negative outside. Positions are complex numbers."""
    distances = np.abs(point[..., None] - places)
    quarter = distances.argmin(axis=-1)
    nearest, second = np.moveaxis(np.sort(distances, axis=-1)[..., :2], -1, 0)
    bent = _bend(point)

    roundabouts = BOULEVARD - np.abs(nearest - ROUNDABOUT_RADIUS)
    boulevards = BOULEVARD - np.abs(np.minimum(second / 2 - nearest / 2, QUARTER_RADIUS - nearest))
    inner = np.maximum(_avenues(bent, _bend(places)), _grid(bent - _bend(places)[quarter], quarter))
    built_up = np.minimum(nearest - ROUNDABOUT_RADIUS, QUARTER_RADIUS - nearest)
    rims = np.minimum(np.maximum(roundabouts, boulevards), QUARTER_RADIUS + BOULEVARD - nearest)
    return np.maximum(rims, np.where(built_up > 0, inner, -np.inf))


def _bend(point):
    """No street of an old town is quite straight."""
    return point + 34 * np.sin(point.imag / 210 + 1) + 30j * np.sin(point.real / 250)


def _avenues(point, places):
    result = np.full(point.shape, -np.inf)
    for start, end in itertools.combinations(places, 2):
        if abs(end - start) < NEIGHBOURS_WITHIN and _luck(start.real // 100, end.imag // 100) < 0.7:
            along = np.clip(((point - start) / (end - start)).real, 0, 1)
            result = np.maximum(result, AVENUE - np.abs(point - start - along * (end - start)))
    return result


def _grid(offset, quarter):
    turned = offset * np.exp(1j * (0.2 + quarter * 0.83))
    x, y = turned.real / BLOCK[0] + 0.5, turned.imag / BLOCK[1] + 0.5
    return np.maximum(_parallels(x, y, BLOCK[0], quarter), _parallels(y, x, BLOCK[1], quarter + 50))


def _parallels(across, along, spacing, seed):
    is_built = _luck(np.round(across) + 13 * seed, np.floor(along)) > MISSING_SHARE
    return np.where(is_built, STREET - np.abs(across - np.round(across)) * spacing, -np.inf)


def _luck(a, b):
    """A number from 0 to 1 that is always the same for the same two whole numbers."""
    return (np.sin(a * 12.9898 + b * 78.233) * 437.585) % 1
