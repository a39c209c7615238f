#!/usr/bin/python3
"""Gathers the browser version into a folder that any static host can serve.

Usage: package.py BUILD_FOLDER ASSETS_FOLDER OUTPUT_FOLDER
"""

import gzip
import hashlib
import json
import shutil
import sys
from pathlib import Path

from fontTools import subset

PAGE = Path(__file__).resolve().parents[2] / "src/hosts/web/page"
TITLE = "Brinehold"
TITLE_FONT = "Lemonada-Bold.*"


def pack_assets(folder):
    """One line of JSON with each file's path and size, then the files end to end."""
    files = [(file.relative_to(folder).as_posix(), file.read_bytes())
             for file in sorted(folder.rglob("*")) if file.is_file()]
    index = json.dumps([(path, len(data)) for path, data in files])
    return index.encode() + b"\n" + b"".join(data for _, data in files)


def write_versioned(output, stem, suffix, data):
    """Names the file after its content, so that no cache ever mixes two releases."""
    name = f"{stem}-{hashlib.sha256(data).hexdigest()[:12]}{suffix}"
    (output / name).write_bytes(data)
    return name


def write_title_font(output):
    font = next(Path("/usr/share/fonts").rglob(TITLE_FONT))
    subset.main([str(font), f"--text={TITLE}", "--flavor=woff", f"--output-file={output / 'title.woff'}"])


def main():
    build, assets, output = map(Path, sys.argv[1:])
    settings = output / "settings.json"
    own_settings = settings.read_bytes() if settings.exists() else b"{}\n"
    shutil.rmtree(output, ignore_errors=True)
    shutil.copytree(PAGE, output)
    settings.write_bytes(own_settings)
    write_title_font(output)

    program = gzip.compress((build / "brinehold.wasm").read_bytes(), mtime=0)
    packed_assets = gzip.compress(pack_assets(assets), mtime=0)
    release = {
        "loader": write_versioned(output, "loader", ".js", (build / "brinehold.js").read_bytes()),
        "program": write_versioned(output, "program", ".pack", program),
        "assets": write_versioned(output, "assets", ".pack", packed_assets),
        "bytes": len(program) + len(packed_assets),
    }
    (output / "release.json").write_text(json.dumps(release, indent=2) + "\n")
    print(f"{output}: the program takes {len(program) / 1e6:.2f} MB, the assets {len(packed_assets) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
