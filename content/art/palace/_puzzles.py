"""The shapes and strokes that the Queen's puzzles share."""

from paint import *

from ._night import IRON, MAGENTA, RIM, crescent

KEYLINE, RECESS, WOOD, WOOD_LIGHT = "#2a1420", "#0a0a2a", "#3a1c54", "#8a5cac"
# Every sign has a shape and a colour of its own.
SIGNS = {
    "moon": "#d4defc",
    "star": "#ffd24a",
    "drop": "#58d0ff",
    "heart": "#ff6fb8",
    "triangle": "#62e8a8",
    "hexagon": "#b48cff",
}


def sign(name, r, x=0, y=0):
    """The outline of one of the signs, about r in radius."""
    if name == "moon":
        return crescent(x - r * 0.12, y, r, 0.4)
    if name == "star":
        return star(x, y + r * 0.06, r * 1.12, 5, 0.5)
    outlines = {
        "drop": arc(0, 0.3, 0.7, -0.5, pi + 0.5) + [(0, -1.12)],
        "heart": arc(-0.47, -0.35, 0.52, 2.4, tau - 0.45) + arc(0.47, -0.35, 0.52, pi + 0.45, tau + 0.74) + [(0, 0.95)],
        "triangle": arc(0, 0.24, 1.18, UP, UP + tau, 3)[1:],
        "hexagon": arc(0, 0, 1, n=6)[1:],
    }
    return poly(place(outlines[name], x, y, r))


def rounded(x, y, w, h, r):
    """A rectangle about (x, y), with round corners."""
    corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    turns = [
        arc(x + u * (w / 2 - r), y + v * (h / 2 - r), r, i * pi / 2, (i + 1) * pi / 2, 6)
        for i, (u, v) in enumerate(corners)
    ]
    return poly([point for turn in turns for point in turn])


def gold(s, d, top, bottom):
    s.line(d, KEYLINE, 3)
    s.fill(d, gilt(s, top, bottom))


def jewel(s, d, colour, r, x=0, y=0):
    """Shape d as polished glass."""
    s.fill(d, s.around(x - r * 0.3, y - r * 0.35, r * 1.5, mix(colour, WHITE, 0.75), colour, mix(colour, RECESS, 0.5)))


def recess(s, d):
    """An empty place that waits for something."""
    s.line(d, RIM, 6)
    s.fill(d, s.down(s.top, s.bottom, RECESS, "#1c1c58"))


def tile(s, w, h, light, shade, loose):
    """A slab about the origin. Only a loose one has a gold edge."""
    d = rounded(0, 0, w, h, 12)
    s.line(d, KEYLINE if loose else RECESS, 9 if loose else 3)
    s.fill(d, s.along(-w / 2, -h / 2, w / 2, h / 2, light, shade))
    s.line(d, gilt(s, -h / 2, h) if loose else mix(light, RIM, 0.5), 5.5 if loose else 2)


def board(s, w, h):
    """A framed panel about the origin, with a crest on top."""
    scrolls = "".join(curl(side * 16, -h / 2 - 12, UP + side * 1.45, 130, 12, -side * 10) for side in (-1, 1))
    s.sheet(scrolls + star(0, -h / 2 - 22, 24, 8, 0.45), "#8c98dc", "#e6ecff")
    s.sheet(rounded(0, 0, w + 28, h + 28, 26), s.down(-h / 2, h / 2, "#6a3c94", WOOD), "#c8a0e8", shadow=0.6)
    s.fill(rounded(0, 0, w, h, 16), s.around(0, 0, w * 0.6, "#242a78", IRON))
    s.line(rounded(0, 0, w, h, 16), RIM, 2.5)
    for x in (-w / 2 - 4, w / 2 + 4):
        for y in (-h / 2 - 4, h / 2 + 4):
            s.sheet(star(x, y, 17, 4, 0.5), MAGENTA, "#ffd0ea")
