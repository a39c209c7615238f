"""The record of what has been baked, and from what."""

import hashlib
import json
from functools import cache
from pathlib import Path


@cache
def content_hash(path):
    return hashlib.sha1(path.read_bytes()).digest()


def fingerprint(paths):
    """A hash of names and contents, not of times or folders, so a copied tree stays valid."""
    digest = hashlib.sha1()
    for path in map(Path, paths):
        digest.update(path.name.encode() + content_hash(path))
    return digest.hexdigest()


class Stamps:
    """For each job, the fingerprint of its inputs and the files that it wrote."""

    def __init__(self, baked):
        self._baked = baked
        self.folder = baked.with_name(baked.name + "-stamps")
        self.folder.mkdir(parents=True, exist_ok=True)
        self._file = self.folder / "stamps.json"
        self._stamps = {}

    def load(self):
        try:
            self._stamps = json.loads(self._file.read_text())
        except (OSError, ValueError):
            self._stamps = {}

    def save(self):
        self._file.write_text(json.dumps(self._stamps, indent=1, sort_keys=True))

    def is_fresh(self, key, inputs):
        stamp = self._stamps.get(key)
        if stamp is None or stamp["inputs"] != inputs:
            return False
        return all((self._baked / name).is_file() for name in stamp["outputs"])

    def record(self, key, inputs, outputs):
        self._stamps[key] = {"inputs": inputs, "outputs": sorted(outputs)}

    def forget(self, key):
        self._stamps.pop(key, None)

    def keys(self):
        return list(self._stamps)

    def outputs(self):
        return {name for stamp in self._stamps.values() for name in stamp["outputs"]}
