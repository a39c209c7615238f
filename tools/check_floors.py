#!/usr/bin/python3
"""Fails when a file under src/ includes a header from a floor above its own."""

import re
import sys
from pathlib import Path

# From the ground up. A floor may include itself and the floors before it.
FLOORS = ["platform", "engine", "missions/grid", "state", "shell", "screens", "missions", "exploration",
          "app", "hosts"]
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def floor_of(path):
    """The floor that a path written from src/ lies on, or None."""
    return max((floor for floor in FLOORS if path.startswith(floor + "/")), key=len, default=None)


def faults_of(file, source_root):
    own = floor_of(file.relative_to(source_root).as_posix())
    if own is None:
        yield f"{file}: lies on no floor"
        return
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
        if not (match := INCLUDE.match(line)):
            continue
        header = match[1]
        other = floor_of(header)
        if ".." in header.split("/"):
            yield f"{file}:{number}: write {header} from src/"
        elif other and FLOORS.index(other) > FLOORS.index(own):
            yield f"{file}:{number}: {own} includes {header} from the higher floor {other}"


def main():
    source_root = Path(sys.argv[1])
    files = sorted(file for file in source_root.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = [fault for file in files for fault in faults_of(file, source_root)]
    print("\n".join(faults) or f"{len(files)} files keep to their floors")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
