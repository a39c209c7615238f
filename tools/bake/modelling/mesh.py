"""Coloured triangles."""

import numpy as np

from modelling.colour import DEFAULT_PAINT, Material
from modelling.space import rotation, unit


class Mesh:
    """A value: every operation returns a new mesh, and `+` joins two.

    A face looks along the cross product of its first two edges.
    """

    def __init__(self, triangles=(), colours=(), materials=()):
        self.triangles = np.asarray(triangles, dtype=float).reshape(-1, 3, 3)
        self.colours = np.asarray(colours, dtype=float).reshape(-1, 3)
        self.materials = np.asarray(materials, dtype=int)

    @staticmethod
    def of(triangles, colours):
        """From triangles and a `Colour` for each."""
        return Mesh(triangles, [c.rgb for c in colours], [c.material for c in colours])

    def __len__(self):
        return len(self.triangles)

    def __add__(self, other):
        return join([self, other])

    def _with(self, triangles):
        return Mesh(triangles, self.colours, self.materials)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self._with(self.triangles + (x, y, z))

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        return self._with(self.triangles @ rotation(pitch, yaw, roll).T)

    def scaled(self, x, y=None, z=None):
        factors = np.array((x, x, x) if y is None else (x, y, z))
        scaled = self._with(self.triangles * factors)
        return scaled.inside_out() if factors.prod() < 0 else scaled

    def inside_out(self):
        return self._with(self.triangles[:, ::-1])

    def paired(self):
        """This and its mirror image across the middle."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, start=0.0):
        """Copies spread evenly about the Y axis."""
        return join(self.turned(yaw=start + 360 * i / count) for i in range(count))

    def warped(self, move):
        """Sends every corner through `move(x, y, z)`, which works on arrays."""
        return self._with(np.stack(move(*np.moveaxis(self.triangles, -1, 0)), axis=-1))

    def roughened(self, amount, seed=0):
        """Shifts corners at random. Corners that met still meet."""
        keys = np.round(self.triangles.reshape(-1, 3), 4) + 0.0
        corners, which = np.unique(keys, axis=0, return_inverse=True)
        shifts = np.random.RandomState(seed).uniform(-1, 1, corners.shape) * amount
        return self._with(self.triangles + shifts[which].reshape(-1, 3, 3))

    def mottled(self, amount, seed=0):
        """Makes each face a little lighter or darker."""
        steps = np.random.RandomState(seed).randint(-1, 2, (len(self), 1))
        colours = np.clip(self.colours * (1 + steps * amount), 0, 1)
        return Mesh(self.triangles, colours, self.materials)

    def painted(self, colour, where=True):
        """Recolours all faces, or those that the mask `where` picks."""
        where = np.broadcast_to(where, len(self))
        colours = np.where(where[:, None], colour.rgb, self.colours)
        return Mesh(self.triangles, colours, np.where(where, colour.material, self.materials))

    def with_paint(self, paint=DEFAULT_PAINT):
        """Fixes the hull's paint, given in sRGB, as the game would apply it."""
        hull = self.materials == Material.Hull
        colours = np.where(hull[:, None], self.colours * paint, self.colours)
        return Mesh(self.triangles, colours, np.where(hull, Material.Solid, self.materials))

    def only(self, where):
        return Mesh(self.triangles[where], self.colours[where], self.materials[where])

    def _crosses(self):
        a, b, c = np.moveaxis(self.triangles, 1, 0)
        return np.cross(b - a, c - a)

    def normals(self):
        return unit(self._crosses())

    def areas(self):
        return np.linalg.norm(self._crosses(), axis=1) / 2

    def centres(self):
        return self.triangles.mean(axis=1)

    def bounds(self):
        return self.triangles.min(axis=(0, 1)), self.triangles.max(axis=(0, 1))

    def volume(self):
        """Negative when a closed shape is inside out."""
        return (self._crosses() * (self.centres() - self.centres().mean(axis=0))).sum() / 6

    def height_at(self, x, z):
        """The highest surface above or below a point, or 0 where there is none."""
        flat = self.triangles[:, :, ::2] - (x, z)
        weights = np.cross(np.roll(flat, -1, axis=1), np.roll(flat, -2, axis=1))
        total = weights.sum(axis=1, keepdims=True)
        weights /= np.where(np.abs(total) < 1e-9, np.nan, total)
        hit = (weights >= -1e-6).all(axis=1)
        heights = (weights[hit] * self.triangles[hit, :, 1]).sum(axis=1)
        return float(heights.max()) if hit.any() else 0.0


def join(meshes):
    meshes = list(meshes) or [Mesh()]
    return Mesh(
        np.concatenate([mesh.triangles for mesh in meshes]),
        np.concatenate([mesh.colours for mesh in meshes]),
        np.concatenate([mesh.materials for mesh in meshes]),
    )
