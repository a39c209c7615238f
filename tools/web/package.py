#!/usr/bin/python3
"""Gathers the browser version into a folder that any static host can serve.

Usage: package.py BUILD_FOLDER ASSETS_FOLDER OUTPUT_FOLDER
"""

import gzip
import hashlib
import json
import shutil
import subprocess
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


def write_icons(output):
    """The pictures that a phone puts on its home screen. The maskable one fills its square, since the
    phone cuts its own shape out of it."""
    icon = (PAGE / "icon.svg").read_text()
    full_bleed = icon.replace(' clip-path="url(#tile)"', "")
    pictures = (("icon-192", icon, 192), ("icon-512", icon, 512), ("icon-maskable-512", full_bleed, 512))
    for name, svg, size in pictures:
        command = ["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(output / f"{name}.png")]
        subprocess.run(command, input=svg.encode(), check=True)


def write_worker(output):
    """Fills in the offline worker with every file of the release, and names the release after them."""
    files = sorted(file.relative_to(output).as_posix() for file in output.rglob("*") if file.is_file())
    files.remove("worker.js")
    digest = hashlib.sha256()
    for name in files:
        if name != "settings.json":
            digest.update(name.encode() + b"\0" + (output / name).read_bytes())
    worker = (output / "worker.js").read_text()
    filled = {'const RELEASE = "";': f'const RELEASE = "{digest.hexdigest()[:12]}";',
              "const FILES = [];": f"const FILES = {json.dumps(['./', *files])};"}
    for blank, line in filled.items():
        assert blank in worker, f"worker.js lacks the line {blank}"
        worker = worker.replace(blank, line, 1)
    (output / "worker.js").write_text(worker)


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
    write_icons(output)
    write_worker(output)
    print(f"{output}: the program takes {len(program) / 1e6:.2f} MB, the assets {len(packed_assets) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
