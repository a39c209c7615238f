#!/usr/bin/python3
"""Fails when a file under src/ includes a header from a floor that its own does not stand on."""

import re
import sys
from pathlib import Path

# Each floor and those directly below it, as CMakeLists.txt and src/hosts/CMakeLists.txt link them. A floor
# may include itself and whatever lies below it, at any depth.
FLOORS = {
    "platform": [],
    "engine": ["platform"],
    "missions/grid": ["engine"],
    "state": ["engine"],
    "shell": ["state"],
    "screens": ["shell"],
    "missions": ["screens", "missions/grid"],
    "exploration": ["missions"],
    "app": ["exploration"],
    "hosts/simulated": ["platform"],
    "hosts/common": ["engine", "hosts/simulated"],
    "hosts/targets": ["hosts/common"],
    "hosts/native": ["hosts/common"],
    "hosts/headless": ["app", "hosts/native", "hosts/targets"],
    "hosts/desktop": ["app", "hosts/native"],
    "hosts/web": ["app", "hosts/common", "hosts/targets"],
}
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def below(floor):
    """The floors that a floor stands on, directly or not, and itself."""
    found = {floor}
    for lower in FLOORS[floor]:
        found |= below(lower)
    return found


REACH = {floor: below(floor) for floor in FLOORS}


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
        elif other and other not in REACH[own]:
            yield f"{file}:{number}: {own} includes {header} from {other}, which it does not stand on"


def main():
    source_root = Path(sys.argv[1])
    files = sorted(file for file in source_root.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = [fault for file in files for fault in faults_of(file, source_root)]
    print("\n".join(faults) or f"{len(files)} files keep to their floors")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
