"""Content that the game reads as it is written."""

from jobs import CONTENT

FOLDERS = ["animations", "grounds", "routes", "scenes", "templates", "text"]


def jobs():
    return []


def indexes(_files):
    paths = (path for folder in FOLDERS for path in (CONTENT / folder).rglob("*") if path.is_file())
    return {path.relative_to(CONTENT).as_posix(): path.read_text(encoding="utf-8") for path in paths}
