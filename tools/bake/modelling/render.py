"""Draws meshes into pictures, lit much as the game lights them."""

import numpy as np
from PIL import Image

from modelling.colour import Material, to_linear, to_srgb
from modelling.raster import rasterise
from modelling.space import rotation

SUN_PITCH = 48
SUN_YAW = 48  # From the camera's own heading, so that light falls over its left shoulder.
SUN_LIGHT = np.array([0.70, 0.60, 0.44])
SKY_LIGHT = np.array([0.52, 0.59, 0.70])
GROUND_LIGHT = np.array([0.40, 0.41, 0.43])
CLOTH_TRANSLUCENCY = 0.45


class Sun:
    """The sun, and the shadows that one mesh casts in it."""

    def __init__(self, mesh, camera, resolution):
        heading = np.degrees(np.arctan2(camera.axes[0, 2], camera.axes[2, 2]))
        self._axes = rotation(SUN_PITCH, heading + SUN_YAW) * (1, 1, -1)
        self.direction = self._axes[:, 2]
        corners = mesh.triangles @ self._axes
        self._origin = corners.min(axis=(0, 1))
        self._margin = 4  # Empty texels round the map, where everything outside it is looked up.
        self.texel = np.ptp(corners, axis=(0, 1))[:2].max() / (resolution - 2 * self._margin)
        _, self._map = rasterise(self._to_map(mesh.triangles), resolution, resolution)

    def _to_map(self, points):
        return (points @ self._axes - self._origin) / self.texel + self._margin

    def reaches(self, points):
        """The share of sunlight at each point, from 0 to 1."""
        x, y, nearness = self._to_map(points).T
        size = len(self._map)
        cells = np.clip(y, 1, size - 2).astype(int) * size + np.clip(x, 1, size - 2).astype(int)
        taps = (0, -size - 1, -size + 1, size - 1, size + 1)
        return sum(self._map.ravel()[cells + tap] < nearness + 2.5 for tap in taps) / len(taps)


def _face_colours(mesh, normals, sun):
    """Each face's sRGB colour in shadow and in sunlight."""
    cloth = (mesh.materials == Material.Cloth)[:, None]
    glows = (mesh.materials == Material.Glow)[:, None]
    facing = (normals @ sun.direction)[:, None]
    ambient = GROUND_LIGHT + (SKY_LIGHT - GROUND_LIGHT) * (normals[:, 1:2] + 1) / 2
    ambient = ambient + cloth * SUN_LIGHT * CLOTH_TRANSLUCENCY * (0.6 + 0.4 * np.abs(facing))
    direct = SUN_LIGHT * np.maximum(facing, 0) * np.where(cloth, 1 - CLOTH_TRANSLUCENCY, 1)
    albedo = to_linear(mesh.colours)
    return [to_srgb(albedo * np.where(glows, 1, light)) for light in (ambient, ambient + direct)]


def render(mesh, camera, backdrop=None, oversampling=2):
    """An RGBA picture. A `backdrop` (see sea.py) fills in what the mesh leaves open."""
    mesh = mesh.with_paint()
    width, height = (round(side * oversampling) for side in camera.size)
    sun = Sun(mesh, camera, min(2048, max(width, height) * 3 // 2))

    normals = mesh.normals()
    away = ((mesh.centres() - camera.position) * normals).sum(axis=1) > 0
    corners = camera.project(mesh.triangles) * (oversampling, oversampling, 1)
    seen = (~away | (mesh.materials == Material.Cloth)) & (corners[:, :, 2] > 0).all(axis=1)
    mesh, normals = mesh.only(seen), np.where(away[:, None], -normals, normals)[seen]
    faces, nearness = rasterise(corners[seen], width, height)

    shaded, lit = _face_colours(mesh, normals, sun)

    def draw_row(row):
        rays = camera.rays(
            np.arange(0.5, width) / oversampling, np.full(width, row + 0.5) / oversampling
        )
        covered = faces[row] >= 0
        face = faces[row, covered]
        points = camera.position + rays[covered] / nearness[row, covered][:, None]
        sunlight = sun.reaches(points + normals[face] * sun.texel * 2)[:, None]
        colours = shaded[face] + (lit[face] - shaded[face]) * sunlight
        pixels = np.ones((width, 4))
        if backdrop:
            pixels[covered, :3] = backdrop.veil(colours, points, camera)
            covered[covered] = points[:, 1] >= backdrop.level
            pixels[~covered, :3] = backdrop.paint(rays[~covered], camera, sun)
        else:
            pixels[covered, :3] = colours
            pixels[~covered] = 0
        return (pixels * 255).astype(np.uint8)

    picture = Image.fromarray(np.stack([draw_row(row) for row in range(height)]))
    return picture.resize(camera.size, Image.LANCZOS)
