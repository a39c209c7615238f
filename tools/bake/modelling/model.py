"""A model: a tree of named nodes, with its clips and its shoreline."""

from dataclasses import dataclass, field

import numpy as np

from modelling.mesh import Mesh, join


@dataclass
class Node:
    """A part that moves or can be hidden. With no mesh it is a socket."""

    name: str
    mesh: Mesh = field(default_factory=Mesh)  # About the node's own pivot.
    position: tuple = (0, 0, 0)
    angles: tuple = (0, 0, 0)  # Pitch, yaw, roll.
    children: list = field(default_factory=list)

    def add(self, name, mesh=None, position=(0, 0, 0), angles=(0, 0, 0)):
        self.children.append(Node(name, mesh or Mesh(), tuple(position), angles))
        return self.children[-1]

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def flattened(self, clip=None, time=0.0):
        """The whole branch as one mesh, at rest or at a moment of a clip."""
        mesh = join([self.mesh] + [child.flattened(clip, time) for child in self.children])
        position, angles, scale = (clip or Clip(1)).pose(self, time)
        return mesh.scaled(*scale).turned(*angles).at(*position)


class Clip:
    """An animation. Keys are spread evenly over its length, and count from a node's rest pose."""

    def __init__(self, seconds, loop=False):
        self.seconds = seconds
        self.loop = loop
        self.tracks = {}  # (node name, channel) to keys

    def _track(self, node, channel, keys):
        keys = np.array(keys, dtype=float)
        self.tracks[node, channel] = np.concatenate([keys, keys[:1]]) if self.loop else keys
        return self

    def move(self, node, *offsets):
        return self._track(node, "translation", offsets)

    def turn(self, node, *angles):
        return self._track(node, "rotation", angles)

    def grow(self, node, *factors):
        return self._track(node, "scale", [np.broadcast_to(factor, 3) for factor in factors])

    def spin(self, node, axis, turns=1):
        """Whole turns at a steady speed. `axis` is a unit (pitch, yaw, roll)."""
        self.tracks[node, "rotation"] = np.outer(np.linspace(0, 360 * turns, 4 * turns + 1), axis)
        return self

    def drift(self, node, offset, growth):
        """Moves and grows at a steady speed, and starts afresh when the clip does."""
        self.tracks[node, "translation"] = np.array([(0, 0, 0), offset], dtype=float)
        self.tracks[node, "scale"] = np.outer((1, growth), (1, 1, 1)).astype(float)
        return self

    def _sample(self, node, channel, time, rest):
        """Eases through the keys along a Catmull-Rom curve."""
        keys = self.tracks.get((node.name, channel))
        if keys is None:
            return np.full(3, rest, dtype=float)
        if len(keys) == 1:
            return keys[0]
        if np.array_equal(keys[0], keys[-1]) and self.loop:
            before, after = keys[-2], keys[1]
        else:
            before, after = 2 * keys[0] - keys[1], 2 * keys[-1] - keys[-2]
        place = np.clip(time / self.seconds, 0, 1) * (len(keys) - 1)
        index = min(int(place), len(keys) - 2)
        a, b, c, d = np.vstack([before, keys, after])[index : index + 4]
        t = place - index
        curve = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        # Without the clamp a held pose would wobble, and a lid would swing through its chest.
        return np.clip(curve, np.minimum(b, c), np.maximum(b, c))

    def pose(self, node, time):
        """The node's position, angles and scale."""
        return (
            node.position + self._sample(node, "translation", time, 0),
            node.angles + self._sample(node, "rotation", time, 0),
            self._sample(node, "scale", time, 1),
        )


class Model:
    def __init__(self, name, mesh=None, shores=()):
        self.root = Node(name, mesh or Mesh())
        self.clips = {}
        self.shores = [np.asarray(shore, dtype=float) for shore in shores]  # (x, z) outlines

    def add(self, name, mesh=None, position=(0, 0, 0), angles=(0, 0, 0)):
        return self.root.add(name, mesh, position, angles)

    def clip(self, name, seconds, loop=False):
        """The clip of that name, begun if there is none yet."""
        return self.clips.setdefault(name, Clip(seconds, loop))

    def resize(self, factor):
        """Scales the geometry itself, so that every node keeps a scale of 1."""
        for node in self.root.walk():
            node.mesh = node.mesh.scaled(factor)
            node.position = tuple(np.multiply(node.position, factor))
        for clip in self.clips.values():
            for (_, channel), keys in clip.tracks.items():
                if channel == "translation":
                    keys *= factor
        self.shores = [shore * factor for shore in self.shores]
        return self

    def flattened(self, clip=None, time=0.0):
        return self.root.flattened(self.clips[clip] if clip else None, time)
