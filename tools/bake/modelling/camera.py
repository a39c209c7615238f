"""The camera that pictures of models are taken with."""

import math

import numpy as np

from modelling.space import rotation


class Camera:
    """Looks at `target` from `distance` away. With no yaw it looks along +Z; pitch looks down."""

    def __init__(self, size, target, distance, pitch, yaw=0.0, field_of_view=24.0):
        self.size = size
        self.axes = rotation(pitch, yaw)
        self.position = np.asarray(target, dtype=float) - self.axes[:, 2] * distance
        self._focal_length = 0.5 / math.tan(math.radians(field_of_view) / 2)  # In picture heights.

    @staticmethod
    def framing(mesh, size, pitch, yaw=0.0, fill=0.94):
        """A camera in which the mesh is centred and takes up `fill` of the picture."""
        low, high = mesh.bounds()
        target, distance = (low + high) / 2, np.linalg.norm(high - low) * 3
        for _ in range(6):
            camera = Camera(size, target, distance, pitch, yaw)
            seen = camera.project(mesh.triangles.reshape(-1, 3))[:, :2]
            first, last = seen.min(axis=0), seen.max(axis=0)
            target = camera.position + camera.rays(*(first + last) / 2) * distance
            distance *= ((last - first) / size).max() / fill
        return camera

    def project(self, points):
        """Pixels from the top left, and the reciprocal of the depth."""
        width, height = self.size
        x, y, depth = np.moveaxis((points - self.position) @ self.axes, -1, 0)
        scale = self._focal_length * height / depth
        return np.stack([width / 2 + x * scale, height / 2 - y * scale, 1 / depth], axis=-1)

    def rays(self, x, y):
        """The directions through pixels, one unit of depth long."""
        width, height = self.size
        scale = self._focal_length * height
        local = [(x - width / 2) / scale, (height / 2 - y) / scale, np.ones_like(x)]
        return np.stack(local, axis=-1) @ self.axes.T
