"""The certificate: a parchment hung in the moonlit forest, in a gilt frame. The words and the cast are laid on it."""

from paint import *

KEYLINE, NIGHT = "#3c200e", "#0e1238"


def _ticket(half_width, half_height, r):
    """A centred card whose corners are bitten out."""
    corners = enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
    bites = (arc(u * half_width, v * half_height, r, (i - 1) * pi / 2, (i - 2) * pi / 2, 12) for i, (u, v) in corners)
    return poly([point for bite in bites for point in bite])


def _wire(s, d, w):
    s.line(d, KEYLINE, w + 3)
    s.line(d, s.along(-800, -565, 800, 565, GOLD_HI, GOLD, "#d08c28", GOLD_HI, GOLD, "#d08c28"), w)


def _laurel(x, y, a, length, bend, size):
    stem = walk(x, y, a, length, bend=bend, n=9)
    return ribbon(stem, 3, 1.5) + "".join(
        leaf(*stem[i], heading(stem, i) + side * 0.6, size * (1 - i / 22)) for i in range(1, 9) for side in (-1, 1)
    )


def _forest(s):
    s.fill(s.frame, s.down(-565, 480, "#101444", FOREST.sky, "#274682", "#4f97b0", FOREST.horizon))
    stars(s, 420, 200, "#dff6ff")
    glow(s, 0, -420, 520, "#5fb2d4", 0.55, squash=0.55)
    hills = below(ridge(s, 300, 40, 300), 565) + castle(660, 290, 210)
    s.sheet(hills, s.down(80, 420, "#2c548e", "#72b8c8"), "#d5f6f2")
    firs = "".join(conifer(x, 450, rnd(90, 170)) for x in scatter(-800, 800, 34))
    s.sheet(firs + box(-800, 440, 1600, 130), s.down(280, 470, "#24508a", "#4a98ac"), "#9adbd6")
    mist(s, 450, 60, "#9ee2da", 0.55)
    ground(s, spline([(-820, 456), (-560, 458), (0, 476), (560, 458), (820, 456)]), FOREST.tone, "turf", (52, 32), 120)
    for x in (-420, 400):
        mushrooms(s, x, 468, 34, FOREST.accents[1])
    motes(s, 50, -780, 120, 780, 450, FOREST.accents[0])


def _parchment(s):
    card = _ticket(510, 305, 34)
    s.add(f'<path d="{card}" transform="translate(0 10)" fill="#040616" fill-opacity="0.6"/>', blur=14)
    s.fill(card, "#fff6e0")
    with s.inside(card):
        s.line(card, "#d8b070", 60, 0.5, blur=22)
        for turn in steps(0, pi, 24)[:-1]:
            s.line(place(arc(0, 0, 270, n=90, squash=0.42), 0, 0, a=turn), "#d8b070", 1, 0.2)
    _wire(s, card, 6)
    s.line(_ticket(490, 285, 34), GOLD_LO, 1.6)
    for u, v in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        with s.group(f'transform="scale({u} {v})"'):
            sprays = _laurel(440, 262, pi, 130, 0.1, 22) + _laurel(466, 236, UP, 100, -0.1, 20)
            s.fill(sprays + star(455, 250, 14, 4, 0.36, pi / 4), "#c48c34")


def _frame(s):
    opening = _ticket(764, 529, 46)
    s.add(f'<path d="{s.frame}{opening}" fill="{NIGHT}" fill-rule="evenodd"/>')
    _wire(s, opening, 8)
    _wire(s, box(-790, -555, 1580, 1110), 3)
    beads = [(x, y) for x in steps(-700, 700, 56) for y in (-543, 543)]
    beads += [(x, y) for y in steps(-465, 465, 37) for x in (-778, 778)]
    s.fill("".join(disc(x, y, 2.6) for x, y in beads), GOLD)
    s.fill("".join(star(x, y, 26, 8, 0.45) for x in (-760, 760) for y in (-525, 525)), GOLD)


@picture((-800, -565, 800, 565), unit=1, density=1.25, grain=1.5, light=(0, -420))
def sheet(s):
    _forest(s)
    with s.group('transform="translate(0 35)"'):
        _parchment(s)
    _frame(s)


@picture((-230, -120, 230, 160), unit=1, density=1.5)
def seal(s):
    """The total is written on it."""
    for side in (-1, 1):
        with s.group(f'transform="scale({side} 1)"'):
            s.sheet(poly([(4, 40), (58, 26), (98, 134), (64, 122), (44, 152)]),
                    s.down(40, 150, "#5c1658", "#b0308c"), GOLD)
            spray = _laurel(70, 44, -0.2, 140, -0.5, 32)
            s.line(spray, KEYLINE, 3)
            s.fill(spray, gilt(s, -40, 90))
    rosette = star(0, 0, 102, 28, 0.87)
    s.sheet(rosette, KEYLINE, shadow=0.5)
    s.line(rosette, KEYLINE, 4)
    s.fill(rosette, gilt(s, -102, 130))
    s.fill(disc(0, 0, 76), s.around(0, -30, 110, "#3c4496", "#242a6c", NIGHT))
    s.line(disc(0, 0, 76), KEYLINE, 3)
    s.line(disc(0, 0, 69), GOLD, 1.5)
    s.fill(star(0, -49, 13, 4, 0.36) + star(0, 51, 10, 4, 0.36), GOLD)


@picture((-40, -40, 40, 40), unit=1, density=1.5, slices=(30,) * 4)
def field(s):
    """Where the player writes on the form."""
    blank = poly(soften(soften([(-36, -36), (36, -36), (36, 36), (-36, 36)], 0.12), 0.06))
    s.fill(blank, "#fffdf6")
    s.line(blank, GOLD_LO, 2.5)
