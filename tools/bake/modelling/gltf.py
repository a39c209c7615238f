"""Writes a model as binary glTF.

glTF is right-handed and the game is not, so X is mirrored here and back again by the game's loader.
There are no normals: the game's shader derives flat ones.
"""

import json
import struct

import numpy as np

from modelling.colour import DEFAULT_PAINT, Material, to_linear
from modelling.space import quaternion

MIRROR = np.array([-1, 1, 1])
MIRROR_ROTATION = np.array([1, -1, -1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
SAMPLES_PER_KEY = 3  # Clips are curves here and straight lines in the file.
GRID_BITS = 12  # Corners snap to this fine a share of the mesh's reach, which compresses well.


def _material(material):
    paint = to_linear(DEFAULT_PAINT if material == Material.Hull else (1, 1, 1)).round(4).tolist()
    surface = {"baseColorFactor": [*paint, 1], "metallicFactor": 0}
    entry = {"name": material.name, "pbrMetallicRoughness": surface}
    if material == Material.Cloth:
        entry["doubleSided"] = True
    if material == Material.Glow:
        entry["emissiveFactor"] = [1, 1, 1]
    return entry


def _shared_corners(mesh, step):
    """Positions, colours and indices, with the corners in the order of their first use."""
    positions = np.round(mesh.triangles[:, ::-1].reshape(-1, 3) * MIRROR / step) * step + 0.0
    colours = np.repeat(np.round(to_linear(mesh.colours) * 255), 3, axis=0)
    corners = np.column_stack([positions, colours, np.full(len(colours), 255)])
    _, first, which = np.unique(corners, axis=0, return_index=True, return_inverse=True)
    corners = corners[np.sort(first)]
    indices = first.argsort().argsort()[which]
    index_type = np.uint16 if len(corners) < 0xFFFF else np.uint32
    return corners[:, :3].astype("f4"), corners[:, 3:].astype("u1"), indices.astype(index_type)


def _numbers(values, digits=4):
    return (np.round(values, digits) + 0.0).ravel().tolist()


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.binary = bytearray()
        self._accessors = {}

    def _append(self, section, entry):
        entries = self.document.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, values, target=None, bounded=False):
        content = values.tobytes()
        key = (content, values.shape, target)
        if key in self._accessors:
            return self._accessors[key]
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(content)}
        if target:
            view["target"] = target
        self.binary += content + bytes(-len(content) % 4)
        accessor = {
            "bufferView": self._append("bufferViews", view),
            "componentType": COMPONENT_TYPES[values.dtype.name],
            "count": len(values),
            "type": "SCALAR" if values.ndim == 1 else f"VEC{values.shape[1]}",
        }
        if values.dtype == np.uint8:
            accessor["normalized"] = True
        if bounded:
            accessor["min"] = np.atleast_1d(values.min(axis=0)).tolist()
            accessor["max"] = np.atleast_1d(values.max(axis=0)).tolist()
        self._accessors[key] = self._append("accessors", accessor)
        return self._accessors[key]

    def _material_index(self, material):
        entry = _material(material)
        known = self.document.get("materials", [])
        return known.index(entry) if entry in known else self._append("materials", entry)

    def _mesh(self, mesh):
        step = 2.0 ** (np.ceil(np.log2(np.abs(mesh.triangles).max())) - GRID_BITS)
        primitives = []
        for material in np.unique(mesh.materials):
            part = mesh.only(mesh.materials == material)
            positions, colours, indices = _shared_corners(part, step)
            attributes = {
                "POSITION": self._accessor(positions, VERTEX_BUFFER, bounded=True),
                "COLOR_0": self._accessor(colours, VERTEX_BUFFER),
            }
            primitives.append(
                {
                    "attributes": attributes,
                    "indices": self._accessor(indices, INDEX_BUFFER),
                    "material": self._material_index(Material(material)),
                }
            )
        return self._append("meshes", {"primitives": primitives})

    def add_node(self, node):
        entry = {"name": node.name}
        index = self._append("nodes", entry)
        if len(node.mesh):
            entry["mesh"] = self._mesh(node.mesh)
        if any(node.position):
            entry["translation"] = _numbers(MIRROR * node.position)
        if any(node.angles):
            entry["rotation"] = _numbers(MIRROR_ROTATION * quaternion(*node.angles), 7)
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def add_clip(self, name, clip, nodes, tracks):
        names = [node.name for node in nodes]
        samplers, channels = [], []
        for node_name, path in tracks:
            keys = clip.tracks.get((node_name, path), ())
            index = names.index(node_name)
            times = np.linspace(0, clip.seconds, max(2, (len(keys) - 1) * SAMPLES_PER_KEY + 1))
            positions, angles, scales = zip(*(clip.pose(nodes[index], time) for time in times))
            values = {
                "translation": MIRROR * positions,
                "rotation": MIRROR_ROTATION * [quaternion(*turn) for turn in angles],
                "scale": np.array(scales),
            }[path]
            channels.append({"sampler": len(samplers), "target": {"node": index, "path": path}})
            samplers.append(
                {
                    "input": self._accessor(times.astype("f4"), bounded=True),
                    "output": self._accessor(values.astype("f4")),
                }
            )
        animation = {"name": name, "samplers": samplers, "channels": channels}
        self._append("animations", {**animation, "extras": {"loop": clip.loop}})

    def finish(self):
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        header = struct.Struct("<4sII")
        return header.pack(b"glTF", 2, header.size + len(chunks)) + chunks


def to_glb(model):
    writer = _Writer()
    writer.add_node(model.root)
    if model.shores:
        shores = [_numbers(shore * (-1, 1), 2) for shore in model.shores]
        writer.document["nodes"][0]["extras"] = {"shores": shores}
    # Every clip sets all that any clip moves, so that none leaves a limb behind for the next.
    tracks = sorted({track for clip in model.clips.values() for track in clip.tracks})
    for name, clip in model.clips.items():
        writer.add_clip(name, clip, list(model.root.walk()), tracks)
    return writer.finish()
