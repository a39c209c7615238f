"""Directions and rotations."""

import math

import numpy as np


def unit(vectors):
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def lerp(start, end, share):
    return np.asarray(start, dtype=float) * (1 - share) + np.asarray(end, dtype=float) * share


def bearing(degrees, distance=1.0):
    """The (x, z) that lies at a compass bearing: 0 is +Z, 90 is +X."""
    angle = math.radians(degrees)
    return distance * math.sin(angle), distance * math.cos(angle)


def quaternion(pitch=0.0, yaw=0.0, roll=0.0):
    """The engine's Euler angles (about Z, then X, then Y) as x, y, z, w."""
    halves = [math.radians(angle) / 2 for angle in (pitch, yaw, roll)]
    sx, sy, sz = map(math.sin, halves)
    cx, cy, cz = map(math.cos, halves)
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def rotation(pitch=0.0, yaw=0.0, roll=0.0):
    x, y, z, w = quaternion(pitch, yaw, roll)
    return np.array(
        [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
    )
