"""The game's lettering, taken from the system's font packages together with their licences."""

import shutil
from pathlib import Path

from jobs import Job

FONTS = Path("/usr/share/fonts/truetype")
DOCUMENTS = Path("/usr/share/doc")
FILES = {
    "regular.ttf": FONTS / "averia-gwf/AveriaSerifGWF-Regular.ttf",
    "bold.ttf": FONTS / "averia-gwf/AveriaSerifGWF-Bold.ttf",
    "fallback.ttf": FONTS / "andika/Andika-Regular.ttf",
    "averia-licence.txt": DOCUMENTS / "fonts-averia-serif-gwf/copyright",
    "andika-licence.txt": DOCUMENTS / "fonts-sil-andika/copyright",
}


def copy_fonts(folder):
    (folder / "fonts").mkdir()
    for name, source in FILES.items():
        shutil.copyfile(source, folder / "fonts" / name)


def jobs():
    return [Job("fonts", [Path(__file__), *FILES.values()], copy_fonts)]
