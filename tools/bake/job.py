"""What a bake step is made of.

A step is a module beside bake.py with a function `jobs(baked)` that yields `Job`s; `baked` is the
output folder. A step that reads what other steps baked names them: `AFTER = ["models"]`.

Every build asks every step for its jobs, so heavy libraries are imported inside the job's function.
"""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


class BakeError(Exception):
    """A fault in a source file. Its text is all that the user is shown."""


class Output:
    """The output folder as one job sees it. It remembers what the job wrote."""

    def __init__(self, folder):
        self._folder = folder
        self.written = set()

    def path(self, name):
        """Claims the file `name` and returns where to write it."""
        self.written.add(str(name))
        path = self._folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write(self, name, content):
        self.path(name).write_bytes(content.encode() if isinstance(content, str) else content)


@dataclass(frozen=True)
class Job:
    """Calls `function(output, *arguments)` when an input or the step's own module has changed.

    The function runs in another process, so it is a module's top-level function.
    """

    name: str  # Unique within its step.
    inputs: Sequence[Path]
    function: Callable
    arguments: tuple = ()


def files_under(folder, pattern="*"):
    """Every source file below a folder, in a steady order."""
    found = Path(folder).rglob(pattern)
    return sorted(path for path in found if path.is_file() and "__pycache__" not in path.parts)
