"""The joystick's arrow and the on-screen buttons. The stage shows through them, so that they hide no danger."""

from paint import *

from ._gilding import *


def _leaf_arrow(k, angle=0, ahead=0):
    """An arrowhead with hollow flanks like a leaf's tip."""
    flank = spline([(-20, -34), (6, -14), (34, 0)])
    back = spline([(-20, 34), (-8, 0), (-20, -34)])
    return poly(place(flank + [(x, -y) for x, y in reversed(flank)] + back, *polar(0, 0, angle, ahead), k, angle))


def _pad(s):
    s.fill(disc(0, 0, 80), s.around(0, -34, 120, "#3c4496", NIGHT, NIGHT_LO), 0.6)
    medal(s, 80)


def _direction_pad(s, angle):
    _pad(s)
    sparks = "".join(star(*polar(0, 0, angle, -far), r, 4, 0.36) for far, r in ((22, 14), (48, 8)))
    gold_leaf(s, sparks, -60, 80, 2.5)
    gold_leaf(s, _leaf_arrow(1.25, angle, 12), -60, 80)


@canvas_picture(56, density=1.5)
def stick_arrow(s):
    drop_shadow(s, _leaf_arrow(1.15), blur=3)
    gold_leaf(s, star(-38, 0, 12, 4, 0.36), -12, 20, 2)
    gold_leaf(s, _leaf_arrow(1.15), -40, 70)


@canvas_picture(90, density=1.5)
def pad_right(s):
    _direction_pad(s, 0)


@canvas_picture(90, density=1.5)
def pad_down(s):
    _direction_pad(s, DOWN)


@canvas_picture(90, density=1.5)
def pad_left(s):
    _direction_pad(s, pi)


@canvas_picture(90, density=1.5)
def pad_up(s):
    _direction_pad(s, UP)


@canvas_picture(90, density=1.5)
def pad_attack(s):
    """A shooting star, which suits arrow, rock, spear and bolt alike."""
    _pad(s)
    tails = ([(10, -22), (-22, -10), (-52, 16)], [(14, -14), (-18, 10), (-42, 44)], [(22, -10), (8, 22), (-14, 54)])
    gold_leaf(s, "".join(ribbon(spline(tail), 11, 1) for tail in tails), -40, 80, 2.5)
    glow(s, 16, -16, 56, GOLD, 0.8, screen=False)
    gold_leaf(s, star(16, -16, 38, 5, 0.46, UP + 0.3), -54, 50)
