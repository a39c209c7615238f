"""Bake step: files that the game reads just as they are written."""

from job import ASSETS, Job, files_under

FOLDERS = ("data", "shaders")


def copy(output, name):
    output.write(name, (ASSETS / name).read_bytes())


def jobs(baked):
    for folder in FOLDERS:
        for path in files_under(ASSETS / folder):
            name = path.relative_to(ASSETS).as_posix()
            yield Job(name, [path], copy, (name,))
