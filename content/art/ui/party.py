"""The companions' medallions, cut from their own figures."""

import re
from pathlib import Path

from paint import *

from ._gilding import NIGHT_LO, canvas_picture, drop_shadow, medal

RADIUS = 70


def medallion(s, name, middle, zoom, light):
    """The part of a figure that lies round `middle`."""
    source = (Path(__file__).parent.parent / "cast" / f"{name}.svg").read_text()
    drawing = re.search(r"<svg[^>]*>(.*)</svg>", source, re.DOTALL)[1]
    drawing = re.sub(r' data-pivot="[^"]*"', "", drawing)  # A portrait has no joints.
    drop_shadow(s, disc(0, 0, RADIUS + 3))
    s.fill(disc(0, 0, RADIUS), s.around(0, -16, RADIUS * 1.3, light, NIGHT_LO))
    with s.inside(disc(0, 0, RADIUS)):
        placing = f"scale({zoom}) translate({-middle[0]} {-middle[1]})"
        s.add(f'<g transform="{placing}" stroke-linecap="round" stroke-linejoin="round">{drawing}</g>')
    medal(s, RADIUS)


@canvas_picture(90)
def party_papageno(s):
    medallion(s, "papageno", (8, -158), 1.15, "#e8905c")


@canvas_picture(90)
def party_spirits(s):
    medallion(s, "spirits", (0, -12), 0.72, "#3f8fb0")
