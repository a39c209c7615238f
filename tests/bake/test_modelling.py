import json
import struct
import unittest

import numpy as np

from modelling import shapes
from modelling.colour import colour
from modelling.gltf import to_glb
from modelling.model import Model
from modelling.raster import rasterise

GREY = colour("#808080")
ELL = [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]


def read_glb(content):
    """The document, and a function that reads one of its accessors."""
    (length,) = struct.unpack_from("<I", content, 12)
    document, binary = json.loads(content[20 : 20 + length]), content[28 + length :]

    def read(index):
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        kind = {5121: "u1", 5123: "u2", 5126: "f4"}[accessor["componentType"]]
        values = np.frombuffer(binary[view["byteOffset"] :][: view["byteLength"]], kind)
        return values.reshape(accessor["count"], -1)

    return document, read


class ModellingTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outward_however_they_are_drawn(self):
        cases = {
            "box": (shapes.box(1, 2, 3, GREY), 6),
            "mirrored box": (shapes.box(1, 2, 3, GREY).scaled(-1, 1, 1), 6),
            "lathe drawn downward": (shapes.lathe([(1, 3), (1, 0)], GREY, 4), 6),
            "slanting rod": (shapes.rod((0, 0, 0), (0, -3, 4), 1, GREY), 10),
            "concave slab": (shapes.slab(ELL, 2, GREY), 6),
            "clockwise slab": (shapes.slab(ELL[::-1], 2, GREY), 6),
        }
        for name, (mesh, volume) in cases.items():
            self.assertAlmostEqual(mesh.volume(), volume, msg=name)

    def test_the_file_mirrors_everything_in_x_and_keeps_faces_outward(self):
        roof = shapes.fan([(1, 0, 0), (1, 0, 1), (2, 0, 0)], GREY)
        model = Model("Roof", roof, [[(1, 0), (1, 1), (2, 0)]])
        model.add("Vane", position=(3, 4, 5), angles=(0, 90, 0))
        document, read = read_glb(to_glb(model))

        primitive = document["meshes"][0]["primitives"][0]
        a, b, c = read(primitive["attributes"]["POSITION"])[read(primitive["indices"]).ravel()]
        self.assertEqual(sorted(corner[0] for corner in (a, b, c)), [-2, -1, -1])
        self.assertGreater(np.cross(b - a, c - a)[1], 0)
        self.assertEqual(read(primitive["attributes"]["COLOR_0"])[0].tolist(), [55, 55, 55, 255])
        root, vane = document["nodes"]
        self.assertEqual(root["extras"]["shores"], [[-1, 0, -1, 1, -2, 0]])
        self.assertEqual(vane["translation"], [-3, 4, 5])
        np.testing.assert_allclose(vane["rotation"], [0, -(0.5**0.5), 0, 0.5**0.5], atol=1e-6)

    def test_a_loop_closes_and_other_clips_put_its_nodes_back_at_rest(self):
        model = Model("Bell", shapes.cone(1, 1, GREY))
        model.add("Clapper", position=(0, 1, 0))
        model.clip("Ring", 1, loop=True).move("Clapper", (0, 0, 2), (0, 0, -2))
        model.clip("Rest", 1)
        document, read = read_glb(to_glb(model))

        ring, rest = (read(clip["samplers"][0]["output"]) for clip in document["animations"])
        self.assertEqual(ring[[0, len(ring) // 2, -1]].tolist(), [[0, 1, 2], [0, 1, -2], [0, 1, 2]])
        self.assertEqual(rest.tolist(), [[0, 1, 0]] * 2)

    def test_triangles_that_cut_through_each_other_each_win_where_they_are_nearer(self):
        level = [(-20, -20, 2), (40, -20, 2), (-20, 40, 2)]
        sloping = [(x, y, x) for x, y, _ in level]
        faces, _ = rasterise(np.array([level, sloping], dtype=float), 4, 1)
        self.assertEqual(faces.tolist(), [[0, 0, 1, 1]])
