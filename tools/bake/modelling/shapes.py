"""The basic shapes.

Where a shape takes `colours`, that is one `Colour`, a list that repeats band by band, or a
function of the band and the side.
"""

import numpy as np

from modelling.colour import Colour
from modelling.mesh import Mesh
from modelling.space import bearing, unit


def _picker(colours):
    if isinstance(colours, Colour):
        return lambda band, side: colours
    return colours if callable(colours) else lambda band, side: colours[band % len(colours)]


def _without_slivers(mesh):
    return mesh.only(mesh.areas() > 1e-9)


def fan(points, colour):
    """A face whose every corner can be seen from its middle."""
    points = np.asarray(points, dtype=float)
    if len(points) <= 4:
        triangles = [(points[0], a, b) for a, b in zip(points[1:], points[2:])]
    else:
        middle = points.mean(axis=0)
        triangles = [(middle, a, b) for a, b in zip(points, np.roll(points, -1, axis=0))]
    return _without_slivers(Mesh.of(triangles, [colour] * len(triangles)))


def sheet(rows, colours):
    """An open surface through rows of points."""
    pick = _picker(colours)
    triangles, faces = [], []
    for band, (near, far) in enumerate(zip(rows, rows[1:])):
        for side in range(len(near) - 1):
            triangles.append((near[side], near[side + 1], far[side + 1]))
            triangles.append((near[side], far[side + 1], far[side]))
            faces += [pick(band, side)] * 2
    return _without_slivers(Mesh.of(triangles, faces))


def loft(rings, colours, ends=None):
    """A closed skin over rings of points. `ends` colours its two lids; None leaves one off."""
    pick = _picker(colours)
    rings = np.asarray(rings, dtype=float)
    skin = sheet(np.concatenate([rings, rings[:, :1]], axis=1), pick)
    first, last = ends or (pick(0, 0), pick(len(rings) - 2, 0))
    lids = [fan(rings[0][::-1], first or pick(0, 0)), fan(rings[-1], last or pick(0, 0))]
    inside_out = (skin + lids[0] + lids[1]).volume() < 0
    for lid, wanted in zip(lids, (first, last)):
        if wanted:
            skin += lid
    return skin.inside_out() if inside_out else skin


OPEN = (None, None)


def lathe(profile, colours, sides=8, ends=None):
    """Turns (radius, height) pairs about the Y axis. A flat side faces +Z."""
    spokes = [bearing(360 * (i + 0.5) / sides) for i in range(sides)]
    rings = [[(x * radius, y, z * radius) for x, z in spokes] for radius, y in profile]
    return loft(rings, colours, ends)


def cylinder(radius, height, colour, sides=8):
    return lathe([(radius, 0), (radius, height)], colour, sides)


def cone(radius, height, colours, sides=8):
    return lathe([(radius, 0), (0, height)], colours, sides)


def ball(radius, colours, sides=8, bands=5):
    """Centred on the origin."""
    return lathe([bearing(180 - 180 * i / bands, radius) for i in range(bands + 1)], colours, sides)


def dome(radius, colours, sides=8, bands=3):
    return lathe([bearing(90 - 90 * i / bands, radius) for i in range(bands + 1)], colours, sides)


def _rectangle(width, depth, y, cut=0.0):
    x, z = width / 2, depth / 2
    if not cut:
        return [(-x, y, -z), (-x, y, z), (x, y, z), (x, y, -z)]
    side = [(x - cut, y, z), (x, y, z - cut), (x, y, cut - z), (x - cut, y, -z)]
    return side + [(-px, y, -pz) for px, _, pz in side]


def box(width, height, depth, colour, bevel=0.0, taper=1.0, top=None):
    """Stands on the origin. `taper` scales its top, and `top` colours it."""
    upper = (width * taper, depth * taper)
    rings = [_rectangle(width, depth, 0, bevel), _rectangle(*upper, height - bevel, bevel)]
    if bevel:
        rings.append(_rectangle(upper[0] - 2 * bevel, upper[1] - 2 * bevel, height, bevel / 2))
    return loft(rings, [colour, top or colour], ends=(colour, top or colour))


def tube(points, radii, colours, sides=5, ends=None):
    """Follows a path, with one radius or one for each point."""
    points = np.asarray(points, dtype=float)
    headings = unit(np.gradient(points, axis=0))
    across = np.eye(3)[np.abs(headings).max(axis=0).argmin()]
    spokes = [bearing(360 * (i + 0.5) / sides) for i in range(sides)]
    rings = []
    for point, heading, radius in zip(points, headings, np.broadcast_to(radii, len(points))):
        across = unit(across - heading * across.dot(heading))
        up = np.cross(heading, across)
        rings.append([point + (across * a + up * b) * radius for a, b in spokes])
    return loft(rings, colours, ends)


def rod(start, end, radius, colour, sides=4):
    return tube([start, end], radius, colour, sides)


def cord(start, end, radius, colour):
    """The cheapest line that shows from every side."""
    return tube([start, end], radius, colour, 3, OPEN)


def hoop(radius, thickness, colours, segments=10, sides=4):
    """A ring that lies flat."""
    section = [bearing(360 * i / sides, thickness) for i in range(sides + 1)]
    pick = _picker(colours)
    profile = [(radius + out, up) for out, up in section]
    return lathe(profile, lambda band, side: pick(side, band), segments, OPEN)


def _ears(outline):
    """Cuts an anticlockwise outline, concave or not, into triangles."""

    def turn(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    def is_ear(a, b, c):
        others = (point for point in left if point not in (a, b, c))
        covered = any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) >= 0 for p in others)
        return turn(a, b, c) > 0 and not covered

    left = list(outline)
    while len(left) >= 3:
        corners = zip(left[-1:] + left, left, left[1:] + left[:1])
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            return
        yield ear
        left.remove(ear[1])


def cutout(outline, colour):
    """A flat figure of (x, y) points that faces +Z."""
    outline = [tuple(point) for point in outline]
    if np.cross(outline, np.roll(outline, -1, axis=0)).sum() < 0:
        outline.reverse()
    triangles = [[(x, y, 0) for x, y in ear] for ear in _ears(outline)]
    return Mesh.of(triangles, [colour] * len(triangles))


def slab(outline, thickness, colour, edge=None):
    """A cutout with thickness along Z."""
    half = thickness / 2
    face = cutout(outline, colour).at(z=half)
    rim = loft([[(x, y, z) for x, y in outline] for z in (-half, half)], edge or colour, OPEN)
    return face + face.scaled(1, 1, -1) + rim


def circle(radius, sides=8):
    """An outline, for `cutout` and `slab`."""
    return [bearing(360 * (i + 0.5) / sides, radius) for i in range(sides)]


def oblong(width, height):
    """An outline that stands on the origin."""
    return [(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)]


def arch(width, height):
    """The outline of a round-topped door."""
    radius = width / 2
    crown = [bearing(angle, radius) for angle in (90, 45, 0, -45, -90)]
    return [(-radius, 0), (radius, 0)] + [(x, y + height - radius) for x, y in crown]
