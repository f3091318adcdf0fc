"""Pictures and jointed figures: SVGs and painting scripts become cropped bitmaps, listed in two indexes."""

import importlib
import json
import re
import sys
import types
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from jobs import CONTENT, Job

ART = CONTENT / "art"
LIBRARY = ART / "paint"
BAKER = [Path(__file__).with_name(f"art_{part}.py") for part in ("jobs", "bitmap", "cover", "figure")]


def jobs():
    library = sorted(LIBRARY.glob("*.py"))
    drawings = sorted(ART.rglob("*.svg"))
    for path in drawings:
        yield Job(f"art/{asset_name(path)}.svg", [path, *BAKER], bake_file, (path,))
    for path in sorted(ART.rglob("[!_]*.py")):
        if LIBRARY not in path.parents:
            code = [path, *sorted(path.parent.glob("_*.py")), *library]
            read = drawings if any(map(reads_drawings, code)) else []
            yield Job(f"art/{asset_name(path)}.py", [*code, *read, *BAKER], bake_script, (path,))


def reads_drawings(script):
    """A script may work out the names as it runs, so one that names any SVG file depends on them all."""
    return re.search(rb"""\.svg["']""", script.read_bytes()) is not None


def indexes(files):
    def gather(suffix):
        entries = {
            name.removeprefix("art/").removesuffix(suffix): path.read_text()
            for name, path in sorted(files.items())
            if name.startswith("art/") and name.endswith(suffix)
        }
        return "{\n" + ",\n".join(f"{json.dumps(name)}: {entry}" for name, entry in entries.items()) + "\n}\n"

    return {"art/pictures.json": gather(".picture.entry"), "art/figures.json": gather(".figure.entry")}


def asset_name(path):
    return path.relative_to(ART).with_suffix("").as_posix()


def bake_file(folder, path):
    bake_svg(folder, asset_name(path), path.read_text(encoding="utf-8"))


def bake_script(folder, path):
    script = import_script(path)
    for picture in sys.modules["paint"].pictures_of(script):
        name = f"{path.parent.relative_to(ART).as_posix()}/{picture.name}"
        bake_svg(folder, name, picture.svg(seed=name))


def import_script(path):
    """Scripts are modules of one package, so that each folder reaches its own shared code as `from ._name`."""
    if "art" not in sys.modules:
        sys.path.append(str(ART))
        sys.modules["art"] = types.ModuleType("art")
        sys.modules["art"].__path__ = [str(ART)]
    importlib.import_module("paint")
    return importlib.import_module("art." + asset_name(path).replace("/", "."))


def bake_svg(folder, name, text):
    # Imported late, so that a bake with nothing to do does not wait for numpy.
    from art_bitmap import Canvas, bake_bitmap
    from art_figure import split_figure

    def write_entry(asset, kind, entry):
        (folder / f"art/{asset}.{kind}.entry").write_text(json.dumps(entry))

    if (folder / f"art/{name}.picture.entry").exists():
        raise ValueError(f"{name} is painted twice")
    (folder / "art" / name).parent.mkdir(parents=True, exist_ok=True)
    root = ElementTree.fromstring(text)
    canvas = Canvas.of(root)
    pieces, layers = split_figure(root, canvas)
    write_entry(name, "picture", bake_bitmap(folder, name, root, canvas))
    if pieces:
        listed = []
        for number, (piece, drawing, sheet) in enumerate(layers):
            write_entry(f"{name}.{number}", "picture", bake_bitmap(folder, f"{name}.{number}", drawing, sheet))
            listed.append({"piece": piece, "picture": f"{name}.{number}"})
        write_entry(name, "figure", {"pieces": pieces, "layers": listed})
