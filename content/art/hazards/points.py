"""Thorns, spikes and lightning."""

from paint import *

CYAN = CAVERNS.accents[0]


@picture((-80, -140, 80, 30), variants=4)
def thorn(s):
    """One clump of a bed of thorns."""
    glow(s, 0, -34, 78, EMBER, 0.3, 0.8, screen=False)
    for tall, base, x in ((118, "#2c0a1e", rnd(-14, -4)), (80, "#0a0614", rnd(8, 18))):
        lean = rnd(-0.35, 0.35)
        stem = walk(x, 16, UP + lean, tall * rnd(0.85, 1.1), -lean * 2, n=12)
        barbs = "".join(
            ribbon(walk(*stem[i], heading(stem, i) + side * 1.25, 30 - i * 1.8, side * -0.7, n=4), 12 - i * 0.6, 0)
            for i, side in zip((3, 5, 7, 9), (1, -1, 1, -1))
        )
        paint = s.down(14 - tall, 4, EMBER_HI, EMBER, EMBER_LO, base, base)
        s.sheet(ribbon(stem, 21, 0) + barbs, paint, EMBER, edge=(-1.2, -1))
    briar = arc(rnd(-6, 6), 16, rnd(32, 44), pi, tau, 12)
    prickles = "".join(leaf(*briar[i], heading(briar, i) + UP, 14, 0.25) for i in range(1, 12, 2))
    s.sheet(ribbon(briar, 6) + prickles, "#0a0614", EMBER_LO)


def blade(s, x, foot, tall, half, lean=0):
    """A barbed iron spike, hot at the point."""
    edge = [(0.8, 0), (0.42, -0.3), (1, -0.24), (0.36, -0.62), (0, -1)]

    def shape(points):
        return poly(place([(u * half, v * tall) for u, v in points], x, foot, a=lean))

    s.line(shape(mirror(edge)), "#22060e", 3)
    s.fill(shape(mirror(edge)), s.down(foot - tall, foot, "#ffe2d0", EMBER_HI, EMBER, EMBER, EMBER_LO, "#2c0a1e"))
    s.fill(shape(edge + [(0, 0)]), "#3c0818", 0.5)


@picture((-60, -110, 60, 20), variants=3)
def spike(s):
    """One spike of a row, in its iron socket, before two lesser ones."""
    glow(s, 0, -34, 56, EMBER, 0.3, screen=False)
    for side in (-1, 1):
        blade(s, side * 9, -2, rnd(36, 52), 8, side * rnd(0.2, 0.4))
    blade(s, 0, -8, 52 + 13 * s.variant, 13, rnd(-0.07, 0.07))
    s.sheet(lathe(0, 0, [(22, 12), (22, -5), (13, -8), (14, -14)]), s.down(-14, 8, "#4a2430", "#1a0a14"), "#a85a50")
    s.fill(disc(0, -4, 2.4), EMBER)


@picture((-140, -50, 140, 40))
def spike_row(s):
    """The spikes of a spike platform, about their middle."""
    glow(s, 0, 0, 138, EMBER, 0.45, 0.28, screen=False)
    for x in steps(-104, 104, 7):
        blade(s, x, 32, 62, 13)


@picture((-140, -40, 140, 40), variants=("desert", "temple"))
def spike_platform(s):
    """A slab with slots in both faces, about its middle."""
    tone = {"desert": DESERT, "temple": TEMPLE}[s.variant].tone
    body = poly(soften([(-128, -26), (128, -26), (132, 0), (128, 26), (-128, 26), (-132, 0)], 0.04))
    s.sheet(body, s.down(-26, 26, mix(tone.face, tone.lip, 0.3), tone.face, tone.deep), tone.lip, edge=(0, 2))
    slots = steps(-104, 104, 7)
    s.fill("".join(box(x - 10, 19, 20, 7) for x in slots), EMBER_LO)
    for x in slots:
        s.line(star(x, 6, 8, 2, 0.75), tone.deep, 4)
        s.fill(star(x, 6, 8, 2, 0.75), EMBER)
    s.fill(box(-128, -26, 256, 13), tone.lip)
    s.fill("".join(poly([(x - 10, -26), (x + 10, -26), (x + 6, -16), (x - 6, -16)]) for x in slots), EMBER_LO)
    s.line([(-127, -28), (127, -28)], tone.face, 3.5)
    s.line([(-127, -26), (127, -26)], tone.edge, 3)


@picture((-96, -384, 96, 0), variants=4, density=64)
def lightning(s):
    """One flicker of a barrier, from its foot."""
    glow(s, 0, -192, 96, EMBER, 0.5, 2, screen=False)
    main = bolt(0, -384, 0, 0, 26)
    forks = "".join(trace(bolt(0, -384, 0, 0, 46)) for _ in range(3))
    forks += "".join(trace(bolt(*p, p[0] + rnd(-50, 50), p[1] + rnd(-30, 30), 12, 3)) for p in main[5:-4:4])
    s.line(forks + trace(main), EMBER, 13, 0.8, blur=7)
    for d, colour, width in (
        (forks, EMBER, 3.6),
        (forks, EMBER_HI, 1.3),
        (main, EMBER, 11),
        (main, CYAN, 6),
        (main, WHITE, 3.2),
    ):
        s.line(d, colour, width)


@picture((-100, -110, 100, 40))
def lightning_pole(s):
    """The crystals at either end of a barrier."""
    crystals(s, 0, 0, 90, CYAN, "#1c5f9c", shine=0)
    for x, r in ((-64, 11), (62, 15), (-38, 27), (36, 21), (2, 14)):
        boulder(s, x, -2, r, (CYAN, "#58b8e0", "#20345e", CAVERNS.tone.deep))
