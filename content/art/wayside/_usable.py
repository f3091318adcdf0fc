"""What things that can be used have in common."""

from contextlib import contextmanager

from paint import *

WITH_HALO = ("body", "halo")
KEYLINE = "#3b2010"


@contextmanager
def usable(s):
    """The variant "halo" of what is painted within is its white aura, which the game tints while it can be used."""
    rng.seed(7)  # Both variants must have the same shape.
    aura = s.define(
        "filter",
        f'filterUnits="userSpaceOnUse" x="{s.left}" y="{s.top}" width="{s.width}" height="{s.height}"',
        '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 9 -8"/>'
        '<feMorphology operator="dilate" radius="4" result="edge"/><feGaussianBlur stdDeviation="8"/>'
        '<feMerge><feMergeNode/><feMergeNode/><feMergeNode in="edge"/></feMerge>',
    )
    with s.group(f'filter="url(#{aura})"' if s.variant == "halo" else ""):
        yield


def gilded(s, d, top, bottom):
    """A gold part on a dark keyline."""
    s.line(d, KEYLINE, 3)
    s.fill(d, gilt(s, top, bottom))
