"""Each level in little, for the menu: as a framed view, and as the medallion on its button."""

from paint import *

from ._gilding import *
from ._views import VIEWS

_STAGE = (0, 0, 800, 460)


def _paint_view(s):
    rng.seed(s.variant)  # The view and the medallion show the same place.
    VIEWS[s.variant - 1](s)


@picture(_STAGE, origin=(400, 230), unit=1, density=0.75, variants=6)
def level_view(s):
    window = poly(place(rounded(392, 222, 34, hollow=True), 400, 230))
    with s.inside(window):
        _paint_view(s)
        s.line(window, INK, 40, 0.5, blur=14)
    gold_wire(s, window, -100, 640, 6)


@picture(_STAGE, origin=(400, 230), unit=1, density=0.45, variants=6)
def level_medal(s):
    with s.inside(disc(400, 230, 210)):
        _paint_view(s)
        s.line(disc(400, 230, 210), INK, 60, 0.6, blur=18)
    with s.group('transform="translate(400 230)"'):
        medal(s, 212)


@canvas_picture(75)
def level_lock(s):
    """Lies under a medallion, and shows when that is dimmed."""
    s.fill(disc(0, 0, 73), INK)
    s.line([(-18, 0)] + arc(0, -16, 18, pi, tau) + [(18, 0)], WHITE, 9)
    s.fill(poly(place(rounded(29, 22, 7), 0, 16)), WHITE)
    s.fill(disc(0, 11, 6.5) + box(-3, 12, 6, 16), INK)
