"""Who else crosses the desert, far off and against the light."""

from paint import *

SHADOW = "#5c2448"


def camel(x, stride, ridden):
    """Walks to the right, with its feet at y = 0."""
    body = [(-26, -40), (-20, -52), (-8, -64), (4, -54), (16, -48), (26, -46), (30, -62), (36, -68), (48, -63),
            (47, -59), (37, -58), (33, -40), (20, -33), (0, -29), (-20, -31)]  # fmt: skip
    d = poly(place(spline(body, 4, True), x, 0)) + ribbon([(x - 25, -44), (x - 30, -36), (x - 29, -24)], 2.5, 1)
    for hip, swing in ((-19, stride), (-15, -stride), (12, -stride), (16, stride)):
        d += ribbon([(x + hip, -38), (x + hip + swing * 0.8, -18), (x + hip + swing, 4)], 7, 2.4)
    if ridden:
        d += lathe(x - 7, -56, [(10, 0), (6, -18), (2, -23)]) + disc(x - 6, -83, 5)
    return d


@picture((-480, -110, 480, 140), density=72)
def caravan(s):
    """Four camels and their driver, on the crest of a dune."""
    spots = (-200, -96, 4, 116)
    d = "".join(camel(x, rnd(3, 8) * (-1) ** i, i % 2) for i, x in enumerate(spots))
    d += lathe(204, 2, [(9, 0), (5, -32), (2, -38)]) + disc(205, -41, 5) + ribbon([(218, 4), (215, -54)], 2)
    s.line("".join(trace(sag(a + 44, -58, b - 22, -42, 10)) for a, b in zip(spots, (*spots[1:], 226))), SHADOW, 1.2)
    s.sheet(d, SHADOW, "#f0a870", edge=(-1, -1))
    crest = spline([(-470, 130), (-370, 50), (-250, 4), (0, 0), (240, 3), (360, 56), (470, 130)])
    with s.faded(s.down(50, 130, WHITE, (WHITE, 0))):
        s.sheet(below(crest, 150), s.down(0, 130, "#8c4050", "#7c3452"), "#e89c70")
