"""The sea and the sky behind a picture."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from modelling.colour import colour

DEEP, OPEN_WATER, SHALLOW, FOAM, HAZE, ZENITH = (
    np.array(colour(text).rgb, dtype=np.float32)
    for text in ("#1583AE", "#30B2CB", "#6FE0D6", "#F2FDFB", "#CDF1F0", "#3FA9E6")
)
SHADOW_TINT = np.array((0.72, 0.82, 0.88), dtype=np.float32)
CHART_SIZE = 1024


def _blend(colours, other, share):
    return colours + (other - colours) * np.clip(share, 0, 1).astype(np.float32)[:, None]


class _Chart:
    """Outlines seen from above and blurred: 1 well inside them, 0.5 on them, 0 far outside."""

    def __init__(self, outlines, blur):
        points = np.concatenate(outlines)
        self._origin = points.min(axis=0) - blur * 4
        self._scale = CHART_SIZE / (np.ptp(points, axis=0).max() + blur * 8)
        picture = Image.new("L", (CHART_SIZE, CHART_SIZE))
        for outline in outlines:
            corners = (outline - self._origin) * self._scale
            ImageDraw.Draw(picture).polygon(corners.ravel().tolist(), fill=255)
        picture = picture.filter(ImageFilter.GaussianBlur(blur * self._scale))
        self._values = np.asarray(picture, dtype=np.float32).ravel() / 255

    def read(self, spots):
        place = np.clip((spots - self._origin) * self._scale - 0.5, 0, CHART_SIZE - 2)
        corner = place.astype(np.int32)
        across, down = (place - corner).T
        cell = corner[:, 1] * CHART_SIZE + corner[:, 0]
        upper, lower = (
            self._values[row] * (1 - across) + self._values[row + 1] * across
            for row in (cell, cell + CHART_SIZE)
        )
        return upper * (1 - down) + lower * down


class Sea:
    """Water at height 0. It foams round `shores` and `hulls`, and is shallow round `shores`.

    `ripple` is the size of its wavelets in metres, and `visibility` where it melts into the sky.
    """

    level = 0.0

    def __init__(self, shores, hulls=(), ripple=1.0, visibility=900.0):
        self._shallows = _Chart(shores, ripple * 6)
        self._surf = _Chart([*shores, *hulls], ripple * 0.9)
        self._ripple = ripple
        self._visibility = visibility

    def veil(self, colours, points, camera):
        """Adds the haze of distance."""
        thickness = (((points - camera.position) / self._visibility) ** 2).sum(axis=1)
        return _blend(colours, HAZE, thickness / (1 + thickness))

    def _water(self, points, steepness, sun):
        spots = points[:, ::2]
        x, z = (spots / self._ripple).astype(np.float32).T
        swell = np.sin(z * 0.55 + 1.3 * np.sin(x * 0.21) + np.sin(x * 0.09 + z * 0.13) * 2)
        colours = _blend(OPEN_WATER, DEEP, steepness * 1.5 - 0.1 + 0.05 * np.sign(swell))
        shallows = self._shallows.read(spots)
        colours = _blend(colours, SHALLOW, shallows * 1.5 + 0.18 * (shallows > 0.12))

        patches = np.sin(x * 0.62 + 2.4 * np.sin(z * 0.37)) * np.sin(z * 0.43 + np.sin(x * 0.23))
        crests = np.sin(z * 1.7 + 0.55 * np.sin(x * 2.6)) + patches * 0.3 > 1.17
        surf = self._surf.read(spots) + 0.035 * np.sin(x * 1.9 + z) * np.sin(z * 2.3)
        colours = _blend(colours, FOAM, crests * 0.4 + (surf > 0.06) * 0.3 + (surf > 0.2) * 0.6)
        return _blend(colours, colours * SHADOW_TINT, 1 - sun.reaches(points))

    def paint(self, rays, camera, sun):
        """The colour seen along each ray."""
        colours = _blend(HAZE, ZENITH, np.sqrt(np.abs(rays[:, 1]) * 2.6))
        down = rays[:, 1] < -1e-4
        points = camera.position - rays[down] * (camera.position[1] / rays[down, 1:2])
        colours[down] = self.veil(self._water(points, -rays[down, 1], sun), points, camera)
        return colours
