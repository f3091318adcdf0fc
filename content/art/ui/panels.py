"""Cards, frames and buttons. The sliced ones take any size above their borders."""

from paint import *

from ._gilding import *


@canvas_picture(160, slices=(120,) * 4)
def panel(s):
    """Night-blue card for light text; its edge lies 16 inside the picture."""
    card = poly(rounded(144, 144, 22, hollow=True))
    drop_shadow(s, card)
    s.fill(card, s.down(-144, 144, NIGHT, "#1a1f56", NIGHT_LO), 0.97)
    gold_wire(s, card, -200, 260, 4)
    corner_scrolls(s, 126, 126, 84)


@canvas_picture(160, slices=(120,) * 4)
def paper(s):
    """Parchment for dark text."""
    card = poly(rounded(144, 144, 22, hollow=True))
    drop_shadow(s, card)
    s.fill(card, CREAM)
    with s.inside(card):
        s.line(card, "#d8b070", 30, 0.6, blur=9)
    gold_wire(s, card, -200, 260, 4)
    corner_scrolls(s, 126, 126, 84)


@canvas_picture(160, slices=(120,) * 4)
def frame(s):
    gold_wire(s, poly(rounded(144, 144, 22, hollow=True)), -200, 260, 5)
    corner_scrolls(s, 126, 126, 84)


@canvas_picture(48, slices=(36,) * 4)
def plate(s):
    """A plain dark ground for a line or two of text."""
    card = poly(rounded(44, 44, 26))
    s.fill(card, NIGHT_LO, 0.86)
    s.line(card, GOLD, 2, 0.7)


def _cartouche():
    right = spline([(70, -48), (92, -42), (104, -20), (120, 0)], 6)
    return poly(mirror(right + [(x, -y) for x, y in reversed(right)]))


@canvas_picture(130, 65, slices=(70, 56, 70, 56))
def button_wide(s):
    """Gold, for the one thing that the player most likely wants; its label is dark."""
    drop_shadow(s, _cartouche())
    s.line(_cartouche(), KEYLINE, 6)
    s.fill(_cartouche(), s.down(-48, 48, GOLD_HI, "#ffd45c", GOLD, "#d88c24"))
    with s.group('transform="scale(0.92 0.84)"'):
        s.line(_cartouche(), "#8c5414", 2, 0.75)
    s.fill(star(-90, 0, 11, 4, 0.35) + star(90, 0, 11, 4, 0.35), "#8c5414")


@canvas_picture(130, 65, slices=(70, 56, 70, 56))
def button_dark(s):
    drop_shadow(s, _cartouche())
    s.fill(_cartouche(), s.down(-48, 48, "#3c4496", NIGHT, "#181c50"))
    gold_wire(s, _cartouche(), -48, 70, 3.5)
    s.fill(star(-94, 0, 10, 4, 0.35) + star(94, 0, 10, 4, 0.35), GOLD)


@canvas_picture(110)
def halo(s):
    """A wreath of rays behind whatever is chosen."""
    glow(s, 0, 0, 110, GOLD, 1, screen=False)
    gold_leaf(s, sunburst(0, 0, 66, 96, 32), -96, 160, 2)


@canvas_picture(220, 30)
def divider(s):
    half = tendril(22, 0, 0.25, 96, 4) + sliver(walk(60, 6, 0, 156), 3.4)
    for side in (-1, 1):
        with s.group(f'transform="scale({side} 1)"'):
            gold_leaf(s, half, -20, 24, 2)
    gold_leaf(s, star(0, 0, 19, 4, 0.36), -19, 19, 2)


@canvas_picture(170, 70)
def crest(s):
    """Crowns the top edge of a panel."""
    half = tendril(36, 22, -0.1, 170, 7) + tendril(34, 6, -0.9, 86, 5)
    for side in (-1, 1):
        with s.group(f'transform="scale({side} 1)"'):
            gold_leaf(s, half, -50, 50)
    s.fill(disc(0, 6, 42), NIGHT_LO)
    medal(s, 42)
    s.fill(poly(place(arc(0, 0, 26, -2.2, 2.2) + arc(-8.7, 0, 22, 1.88, -1.88), 0, 6, a=0.6)), CREAM)
    s.fill(star(-7, 0, 10, 4, 0.3), GOLD)


@canvas_picture(480, 270, density=0.5)
def vignette(s):
    s.fill(s.frame, s.around(0, 0, 680, *[(INK, k) for k in (0, 0, 0, 0.12, 0.55, 0.92)], squash=0.5625))


@picture((0, 0, 300, 1080), unit=1, origin=(0, 540))
def curtain(s):
    """The theatre's left curtain, tied back."""
    drape(s, -6, 290, 640, "#8c2478", "#14061e")
    gold_wire(s, sag(-10, 616, 62, 634, 14), 600, 670, 7)
    gold_leaf(s, lathe(58, 646, [(2, 0), (2, 24), (9, 30), (9, 40), (5, 44), (14, 92)]), 640, 750)


@picture((0, 0, 360, 90), unit=1, origin=(180, 0), tile="x")
def swag(s):
    """The pelmet, which hangs in loops across the top of the stage."""
    for drop, colour in ((54, "#5c1658"), (38, "#421044"), (20, "#2a0a32")):
        s.sheet(below(sag(0, 10, 360, 10, drop), 0), colour, "#8c2478", edge=(0, 2))
    s.line(sag(0, 12, 360, 12, 55), GOLD_LO, 3)
    s.fill("".join(disc(x, y + 7, 3.2) for x, y in sag(0, 12, 360, 12, 55, 26)[1:-1]), GOLD)
