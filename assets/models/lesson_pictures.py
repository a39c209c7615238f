"""What the sea battle's tutorial shows of the things that float in the arena."""

from functools import partial

import flotsam
import ships
from parts.studio import vignette


def picture(make, pitch, yaw, margin):
    return vignette(make(), (256, 256), pitch=pitch, yaw=yaw, margin=margin)


PICTURES = {
    "lessons/bomb.png": partial(picture, flotsam.bomb, 30, 200, 0.3),
    "lessons/repair_kit.png": partial(picture, flotsam.repair_kit, 30, 200, 0.3),
    "lessons/pirate.png": partial(picture, ships.pirate, 16, 232, 1.6),
}
