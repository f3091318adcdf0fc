"""Films are recorded by tools/film and committed, so baking only copies them."""

import shutil

from jobs import CONTENT, Job


def jobs():
    for path in sorted((CONTENT / "films").glob("*.ogv")):
        yield Job(f"films/{path.name}", [path], copy, (path,))


def copy(folder, path):
    (folder / "films").mkdir()
    shutil.copy(path, folder / "films")
