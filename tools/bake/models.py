"""Bake step: runs the scripts in assets/models/, whose README says how to write one."""

import importlib
import re
import sys
from pathlib import Path

from job import ASSETS, Job, files_under

SCRIPTS = ASSETS / "models"
KIT = Path(__file__).resolve().parent / "modelling"


def _imported_files(script, found):
    """Adds the script, and every module of ours that it reaches, to `found`."""
    found.add(script)
    for module in re.findall(r"^(?:from|import) ([\w.]+)", script.read_text(), re.MULTILINE):
        for folder in (SCRIPTS, KIT.parent):
            path = folder / (module.replace(".", "/") + ".py")
            if path.is_file() and path not in found:
                _imported_files(path, found)
    return found


def _drawn_by_hand():
    return files_under(SCRIPTS, "*.glb")


def run_script(output, name):
    from modelling.gltf import to_glb

    if str(SCRIPTS) not in sys.path:
        sys.path.append(str(SCRIPTS))
    script = importlib.import_module(name)
    for address, make in getattr(script, "MODELS", {}).items():
        if not (SCRIPTS / f"{address}.glb").exists():
            output.write(f"models/{address}.glb", to_glb(make()))
    for file_name, make in getattr(script, "PICTURES", {}).items():
        make().save(output.path(f"pictures/{file_name}"), optimize=True, quality=82)


def copy_model(output, name):
    output.write(f"models/{name}", (SCRIPTS / name).read_bytes())


def jobs(baked):
    replacements = _drawn_by_hand()
    for script in sorted(SCRIPTS.glob("*.py")):
        sources = _imported_files(script, _imported_files(KIT / "gltf.py", set()))
        yield Job(script.stem, sorted(sources) + replacements, run_script, (script.stem,))
    for path in replacements:
        name = path.relative_to(SCRIPTS).as_posix()
        yield Job(name, [path], copy_model, (name,))
