"""Finds which triangle is nearest at each pixel."""

import numpy as np


def _runs(lengths):
    """For runs laid end to end: the run that each item belongs to, and its place in it."""
    owner = np.repeat(np.arange(len(lengths), dtype=np.int32), lengths)
    starts = (np.cumsum(lengths) - lengths).astype(np.int32)
    return owner, np.arange(len(owner), dtype=np.int32) - starts[owner]


def _first_pixel(edges, limit):
    """The first pixel whose centre lies beyond each edge."""
    return np.clip(np.ceil(edges - 0.5), 0, limit).astype(np.int32)


def rasterise(triangles, width, height):
    """Takes corners as (x, y, nearness). Gives each pixel's triangle (-1 for none) and nearness."""
    planes = np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])
    order = np.argsort(triangles[:, :, 2].mean(axis=1))
    order = order[np.abs(planes[order, 2]) > 1e-6]
    triangles, slopes = triangles[order], -planes[order, :2] / planes[order, 2:]

    tops = _first_pixel(triangles[:, :, 1].min(axis=1), height)
    face, row = _runs(_first_pixel(triangles[:, :, 1].max(axis=1), height) - tops)
    row += tops[face]
    start, end = triangles[face], np.roll(triangles, 1, axis=1)[face]
    with np.errstate(divide="ignore", invalid="ignore"):
        share = (row[:, None] + 0.5 - start[:, :, 1]) / (end[:, :, 1] - start[:, :, 1])
        crossings = start[:, :, 0] + share * (end[:, :, 0] - start[:, :, 0])
    crosses = (share >= 0) & (share <= 1)
    lefts = _first_pixel(np.where(crosses, crossings, np.inf).min(axis=1), width)
    rights = _first_pixel(np.where(crosses, crossings, -np.inf).max(axis=1), width)
    offsets = np.column_stack([lefts, row]) + 0.5 - start[:, 0, :2]
    left_nearness = start[:, 0, 2] + (offsets * slopes[face]).sum(axis=1)

    span, step = _runs(np.maximum(rights - lefts, 0))
    pixels = (row * width + lefts)[span] + step
    values = left_nearness[span] + step * slopes[face, 0][span]
    faces = order[face][span]

    # Far faces come first and the last write wins, so a few rounds settle every pixel.
    nearest = np.full(width * height, -1, dtype=np.int32)
    nearness = np.full(width * height, -np.inf)
    while len(pixels):
        nearest[pixels], nearness[pixels] = faces, values
        hidden_by_mistake = values > nearness[pixels]
        pixels, values, faces = (a[hidden_by_mistake] for a in (pixels, values, faces))
    return nearest.reshape(height, width), nearness.reshape(height, width)
