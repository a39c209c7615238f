"""Ways of taking a picture of models."""

import numpy as np
from PIL import Image

from modelling.camera import Camera
from modelling.mesh import join
from modelling.render import render
from modelling.sea import Sea
from modelling.shapes import circle, cutout
from modelling.space import rotation, unit
from parts.palette import WATER, WHITE

SHALLOWS = WATER.glowing
FOAM = WHITE.mix(WATER, 0.12).glowing


def _pool(shore, margin, colour, level):
    outline = shore + unit(shore - shore.mean(axis=0)) * margin
    return cutout(outline * (1, -1), colour).turned(pitch=-90).at(y=level)


def vignette(model, size, pitch, yaw, margin):
    """The model in a patch of water `margin` wide, on a clear ground."""
    mesh = model.flattened().warped(lambda x, y, z: (x, y.clip(min=-0.05), z))
    mesh += join(_pool(shore, margin, SHALLOWS, 0) for shore in model.shores)
    mesh += join(_pool(shore, margin * 0.4, FOAM, 0.02) for shore in model.shores)
    picture = render(mesh, Camera.framing(mesh, size, pitch, yaw), oversampling=3)
    return picture.quantize(method=Image.FASTOCTREE)


class Seascape:
    """Models set out on the open sea."""

    def __init__(self):
        self._meshes, self._shores, self._hulls = [], [], []

    def add(self, mesh):
        self._meshes.append(mesh)

    def add_shore(self, outline):
        self._shores.append(outline)

    def _place(self, model, x, z, yaw, scale, heel=0.0):
        self.add(model.flattened().scaled(scale).turned(yaw=yaw, roll=heel).at(x, 0, z))
        return [shore * scale @ rotation(yaw=yaw)[::2, ::2].T + (x, z) for shore in model.shores]

    def add_land(self, model, x, z, yaw=0.0, scale=1.0):
        self._shores += self._place(model, x, z, yaw, scale)

    def add_flotsam(self, mesh, x, z, radius=1.2):
        self.add(mesh.at(x, 0, z))
        self._hulls.append(np.add(circle(radius), (x, z)))

    def add_ship(self, model, x, z, yaw=0.0, scale=1.0, heel=0.0):
        self._hulls += self._place(model, x, z, yaw, scale, heel)
        # Its wake: two streaks that spread from the bow.
        half_beam, half_length = model.shores[0].max(axis=0) * scale
        for side in (-1, 1):
            streak = np.array([(0, 1), (1.5, -0.6), (2.4, -3.2), (0.6, -0.8)]) * (
                side * half_beam,
                half_length,
            )
            self._hulls.append(streak @ rotation(yaw=yaw)[::2, ::2].T + (x, z))

    def picture(self, camera, oversampling=2, **sea):
        backdrop = Sea(self._shores, self._hulls, **sea)
        return render(join(self._meshes), camera, backdrop, oversampling).convert("RGB")
