"""The speakers' faces in medallions, cut from their figures."""

import re
from pathlib import Path

from paint import *

CAST = Path(__file__).parent.parent / "cast"
RADIUS = 56
# Each face's middle in its figure's px, how far to look round it, and the colour behind it.
FACES = {
    "tamino": (6, -232, 56, "#2c618e"),
    "papageno": (8, -160, 64, "#3c7c64"),
    "ladies": (48, -20, 44, "#3c4884"),
    "queen": (8, -88, 52, "#5c2c84"),
    "spirits": (54, -2, 42, "#1c6c74"),
    "pamina": (4, -236, 52, "#d8548c"),
}


def _drawing(name):
    """A figure's drawing without its root element and its joints."""
    inside = re.search(r"<svg[^>]*>(.*)</svg>", (CAST / f"{name}.svg").read_text(), re.DOTALL)[1]
    return re.sub(r' data-pivot="[^"]*"', "", inside)


@picture((-66, -66, 66, 66), unit=1, density=1.5, variants=list(FACES))
def portrait(s):
    x, y, reach, colour = FACES[s.variant]
    s.fill(disc(0, 0, RADIUS), s.around(0, -10, 70, mix(colour, WHITE, 0.3), colour, "#0e1238"))
    with s.inside(disc(0, 0, RADIUS)):
        fit = f'transform="scale({RADIUS / reach:.3f}) translate({-x} {-y})"'
        s.add(f'<g {fit} stroke-linecap="round" stroke-linejoin="round">{_drawing(s.variant)}</g>')
    s.line(disc(0, 0, RADIUS), "#3c200e", 9)
    s.line(disc(0, 0, RADIUS), gilt(s, -RADIUS, RADIUS * 1.5), 5)
