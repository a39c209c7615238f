"""A picture of each ship, for cards and lists."""

from functools import partial

import ships
from parts.studio import vignette


def picture(make):
    return vignette(make(), (384, 384), pitch=16, yaw=232, margin=1.6)


PICTURES = {f"{address}.png": partial(picture, make) for address, make in ships.MODELS.items()}
