import contextlib
import io
import shutil
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

import stamps
from bake import bake
from job import BakeError, Job


def shout(output, source):
    output.write(source.name, source.read_text().upper())
    if "rotten" in source.read_text():
        raise BakeError("it is rotten")


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.tree = Path(self.enterContext(tempfile.TemporaryDirectory())) / "tree"
        (self.tree / "sources").mkdir(parents=True)
        self.write("a", "ahoy")
        self.write("b", "belay")
        self.assertEqual(self.bake(), [])

    def write(self, name, text):
        (self.tree / "sources" / name).write_text(text)

    def bake(self, name="shouts"):
        def jobs(baked):
            return [Job(path.name, [path], shout, (path,)) for path in self.tree.glob("sources/*")]

        stamps.content_hash.cache_clear()
        step = SimpleNamespace(__name__=name, __file__=__file__, jobs=jobs)
        with contextlib.redirect_stdout(io.StringIO()):
            return bake(self.tree / "baked", [step])

    def baked(self):
        return {path.name: path.read_text() for path in self.tree.glob("baked/*")}

    def test_only_changed_content_is_baked_again_even_in_a_copied_tree(self):
        (self.tree / "baked/a").write_text("left alone")
        self.tree = shutil.copytree(
            self.tree, self.tree.with_name("copy"), copy_function=shutil.copy
        )
        self.write("b", "bilge")
        self.bake()
        self.assertEqual(self.baked(), {"a": "left alone", "b": "BILGE"})

    def test_lost_outputs_come_back_and_stale_ones_go(self):
        (self.tree / "baked/a").unlink()
        (self.tree / "sources/b").unlink()
        self.bake()
        self.assertEqual(self.baked(), {"a": "AHOY"})

        (self.tree / "sources/a").rename(self.tree / "sources/c")
        self.bake(name="renamed")
        self.assertEqual(self.baked(), {"c": "AHOY"})

    def test_a_failed_job_is_named_leaves_nothing_and_fails_until_mended(self):
        self.write("c", "rotten")
        self.write("b", "bilge")
        for _ in range(2):
            self.assertEqual(self.bake(), ["shouts: c: it is rotten"])
            self.assertEqual(self.baked(), {"a": "AHOY", "b": "BILGE"})
        self.write("c", "sound")
        self.assertEqual(self.bake(), [])
