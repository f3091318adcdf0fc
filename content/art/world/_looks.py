"""What the mechanisms are made of in each place, and the strokes that they share."""

from typing import NamedTuple

from paint import *

KEYLINE, IRON, ROPE = "#3b2010", "#3b2820", "#c7a571"


class Look(NamedTuple):
    """A building material from its lit edge to its shadow. Timber has leaves, and stone has none."""

    rim: str
    light: str
    face: str
    shade: str
    accent: str
    leaves: str = ""


LOOKS = {
    "forest": Look("#9fd8cc", "#7c5230", "#4a3028", "#1c1624", "#b6ffb0", "#27807e"),
    "treetops": Look("#ffd9ae", "#b07a4c", "#6c4038", "#2c1628", "#f8bfa6", "#84903c"),
    "caverns": Look("#c4f0ff", "#5c68ac", "#343672", "#12122c", "#4ff0ff"),
    "palace": Look("#f2f5ff", "#97a4d8", "#3c4690", "#12163e", "#f03fb8"),
    "desert": Look("#ffe6c2", "#c87452", "#843c48", "#3c1634", "#fff3d0"),
    "temple": Look("#fff4d6", "#a07c48", "#5c3c22", "#24150c", "#3fd6c4"),
}


def fitting(s, d, top, bottom, keyline=3):
    """A gold part on a dark keyline, which lets it read against a bright sky too."""
    s.line(d, KEYLINE, keyline)
    s.fill(d, gilt(s, top, bottom))


def halo(s, d):
    """The white aura of a shape, which the game tints while the thing can be used."""
    s.line(d, WHITE, 22, 0.9, blur=8)
    s.line(d, WHITE, 9)
    s.fill(d, WHITE)


def rivets(s, spots, r=2.4):
    s.sheet("".join(disc(x, y, r) for x, y in spots), GOLD, KEYLINE, edge=(0, 1.2))


def lashing(s, x, y, half):
    """Three turns of rope round a pole."""
    turns = "".join(trace([(x - half, y + v + 2), (x + half, y + v - 2)]) for v in (-5, 0, 5))
    s.line(turns, KEYLINE, 5)
    s.line(turns, ROPE, 3)


def ivy(s, look, x, top, foot):
    """A creeper that winds up a pole."""
    stem = [(x + 9 * sin(y / 17), y) for y in steps(foot, top, int((foot - top) / 11))]
    s.sheet(sprig(stem, 15), look.leaves, mix(look.leaves, look.rim, 0.5), edge=(-1, -1))


def rounded_paint(s, look, x, half):
    """Paint for something upright and round, lit from the left."""
    return s.along(x - half, 0, x + half, 0, look.light, look.face, look.face, look.shade)
