"""A picture of each kind of island, for its popup."""

from functools import partial

import islands
from parts.studio import vignette


def picture(make):
    return vignette(make(), (560, 420), pitch=27, yaw=8, margin=6)


PICTURES = {f"{address}.png": partial(picture, make) for address, make in islands.MODELS.items()}
