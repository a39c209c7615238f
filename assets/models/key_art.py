"""The picture behind the title.

Tall phones crop its sides, the title covers the sky, and the play button covers the near water.
"""

import chests
import fishing
import islands
import ships
from modelling.camera import Camera
from modelling.colour import colour
from parts.nature import cloud, gull
from parts.studio import Seascape

SIZE = (1440, 1920)
# Where each is, and a cloud's size or a gull's heading.
CLOUDS = (
    (-62, 52, 330, 17),
    (72, 84, 350, 18),
    (-130, 14, 400, 16),
    (135, 18, 380, 15),
    (-100, 135, 340, 15),
)
GULLS = ((-5, 25, 6, 130), (9, 22, 14, 160), (12, 19.5, 20, 140))
CLOUD_SHADES = ((-1, colour("#D3E8F8")), (-0.05, colour("#EAF4FC")), (0.4, colour("#FFFFFF")))


def _bright_cloud(seed):
    """Seen from below a lit cloud would be grey, so this one is painted."""
    mesh = cloud(seed)
    brightness = mesh.normals() @ (-0.4, 0.8, -0.45)
    for threshold, shade in CLOUD_SHADES:
        mesh = mesh.painted(shade.glowing, brightness >= threshold)
    return mesh


def key_art():
    scene = Seascape()
    scene.add_ship(ships.galleon(), -0.2, 0, 136, heel=3)
    scene.add_land(islands.lighthouse_island(), -31, 85, -15, 0.5)
    scene.add_land(islands.palm_island(), 31, 62, 20, 0.42)
    scene.add_land(islands.volcano_island(), 52, 190, 10, 0.8)
    chest = chests.MODELS["props/chest_gold"]().flattened("Open", 1)
    scene.add_flotsam(chest.scaled(1.6).turned(6, 165, 8).at(y=-0.3), -4, -14)
    scene.add_flotsam(
        fishing.swordfish().flattened().scaled(1.4).turned(-42, 262).at(-0.5, 0.9), 5.4, -14, 0.5
    )
    for seed, (x, y, z, size) in enumerate(CLOUDS):
        scene.add(_bright_cloud(seed).scaled(size * 1.15, size * 0.85, size).at(x, y, z))
    for x, y, z, yaw in GULLS:
        scene.add(gull().scaled(1.3).turned(-15, yaw, 12).at(x, y, z))
    camera = Camera(SIZE, (0, 10.5, 0), 46, 4, field_of_view=52)
    return scene.picture(camera, 1.5, ripple=0.5, visibility=600)


PICTURES = {"title/key_art.jpg": key_art}
