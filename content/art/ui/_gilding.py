"""What everything on the glass is made of: night-blue card, parchment and gold leaf."""

from paint import *

NIGHT, NIGHT_LO, INK = "#242a6c", "#0e1238", "#0a0a24"
CREAM, KEYLINE = "#fff4d6", "#3c200e"
SILVER = "#c9d4f6"


def canvas_picture(half_width, half_height=None, **options):
    """`@picture` for the canvas, centred on its origin."""
    half_height = half_height or half_width
    return picture((-half_width, -half_height, half_width, half_height), unit=1, **options)


def rounded(half_width, half_height, r, hollow=False):
    """The outline of a centred card; hollow corners are bitten out like a ticket's."""
    pts = []
    for i, (u, v) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        a = i * pi / 2
        if hollow:
            pts += arc(u * half_width, v * half_height, r, a - pi / 2, a - pi, 10)
        else:
            pts += arc(u * (half_width - r), v * (half_height - r), r, a, a + pi / 2, 12)
    return pts


def drop_shadow(s, d, op=0.55, blur=5):
    s.add(f'<path d="{d}" transform="translate(0 4)" fill="{INK}" fill-opacity="{op}"/>', blur=blur)


def gold_leaf(s, d, top, bottom, keyline=3):
    """A shape cut from gold, on a dark keyline."""
    s.line(d, KEYLINE, keyline)
    s.sheet(d, gilt(s, top, bottom), GOLD_HI, edge=(0, -0.8))


def gold_wire(s, d, top, bottom, w):
    s.line(d, KEYLINE, w + 3)
    s.line(d, s.down(top, bottom, GOLD_HI, GOLD, "#e0a030", GOLD_LO), w)


def tendril(x, y, a, length, w, flip=1):
    """A leafy scroll."""
    stem = walk(x, y, a, length, bend=-0.7 * flip, coil=10 * flip, n=40)
    leaves = (leaf(*stem[i], heading(stem, i) - flip * 0.8, length * 0.2, 0.4) for i in (6, 13, 20))
    return ribbon(stem, w, w * 0.45) + disc(*stem[-1], w * 0.55) + "".join(leaves)


def corner_scrolls(s, half_width, half_height, length):
    """A star and two scrolls in each corner."""
    x, y = -half_width, -half_height
    d = tendril(x + 22, y + 8, 0.12, length, 4) + tendril(x + 8, y + 22, DOWN - 0.12, length, 4, -1)
    for u, v in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        with s.group(f'transform="scale({u} {v})"'):
            gold_leaf(s, d + star(x + 4, y + 4, 17, 4, 0.36, pi / 4), y - 30, y + length, 2.5)


def medal(s, r):
    """The gold rim of a round button."""
    gold_wire(s, disc(0, 0, r), -r, r, r * 0.085)
    s.fill("".join(disc(*polar(0, 0, a, r * 0.86), r * 0.02) for a in steps(0, tau, 36)), GOLD, 0.7)


def nib(pts, w, a=-0.6, hair=0.24):
    """A stroke of a broad pen held at angle a, which lands and lifts lightly."""
    line, marks = spline(pts, 14), []
    for i, (x, y) in enumerate(line):
        pressure = min(1, 0.5 + min(i, len(line) - 1 - i) / 18)
        marks.append(place(arc(0, 0, w / 2 * pressure, n=12, squash=hair)[:-1], x, y, a=a))
    sweeps = (poly([p[j], q[j], q[j + 6], p[j + 6]]) for p, q in zip(marks, marks[1:]) for j in (0, 1, 3, 5))
    return "".join(map(poly, marks)) + "".join(sweeps)


def quaver(x, y, k=1):
    """A note whose head is at (x, y)."""
    flag = spline([(13, -74), (22, -58), (38, -44), (34, -20)])
    head = poly(place(arc(0, 0, 17, squash=0.72), x, y, k, -0.4))
    return head + ribbon(place([(13, -4), (13, -76)], x, y, k), 6 * k) + ribbon(place(flag, x, y, k), 11 * k, 2 * k)
