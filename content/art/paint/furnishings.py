"""The queen's workroom and the temple's statue."""

from math import cos, pi, sin, tau

from .architecture import arch, gear, sunburst
from .geometry import (UP, arc, box, curl, disc, lathe, lerp, mix, place, polar, poly, ribbon, rnd, rng, sag, sliver,
                       spline, star, steps, trace)
from .light import glow, motes
from .palettes import GOLD, GOLD_HI
from .props import gilt


def flask(s, x, y, r, liquid, metal):
    """A round flask of glowing liquid."""
    glow(s, x, y, r * 3, liquid, 0.5)
    d = disc(x, y, r) + box(x - r * 0.22, y - r * 1.6, r * 0.44, r)
    s.line(d, metal, 4)
    s.fill(d, mix(s.dark, liquid, 0.22))
    with s.inside(d):
        s.fill(
            box(x - r, y - r * 0.15, 2 * r, 2 * r),
            s.around(x, y + r * 0.1, r, mix(liquid, "#ffffff", 0.55), liquid, mix(liquid, s.dark, 0.45)),
        )
        s.fill(disc(x, y - r * 0.15, r, r * 0.1), mix(liquid, "#ffffff", 0.5))
        s.line(
            "".join(disc(x + rnd(-0.55, 0.55) * r, y + rnd(-0.7, 0.7) * r, r * rnd(0.03, 0.09)) for _ in range(11)),
            "#ffffff",
            1.1,
            0.6,
        )
    s.fill(sliver(arc(x, y, r * 0.82, pi * 1.02, pi * 1.4), r * 0.11), "#ffffff", 0.7)
    s.fill(box(x - r * 0.32, y - r * 1.68, r * 0.64, r * 0.2), metal)


def alchemy_engine(s, x, y, iron, silver, magenta):
    """A stove, a still and their pipes."""
    s.sheet(
        gear(x + 92, y - 230, 62) + gear(x + 150, y - 150, 42, 5) + gear(x - 84, y - 70, 44, 5),
        mix(iron, "#4c54b0", 0.25),
        mix(iron, silver, 0.7),
    )
    coil = [(x - 150 + 27 * sin(t * tau * 5), y - 262 + 128 * t + 9 * cos(t * tau * 5)) for t in steps(0, 1, 110)]
    pipes = trace(
        spline([(x, y - 285), (x - 14, y - 335), (x - 90, y - 345), (x - 142, y - 305), coil[0]])
        + coil
        + [(x - 150, y - 96)]
    )
    pipes += trace(spline([(x + 40, y - 62), (x + 130, y - 70), (x + 176, y - 120), (x + 178, y - 270)]))
    for colour, w in ((iron, 11), (mix(iron, silver, 0.6), 6), (silver, 1.5)):
        s.line(pipes, colour, w)
    flask(s, x, y - 180, 68, magenta, silver)
    flask(s, x - 150, y - 48, 31, "#7fd8ff", silver)
    flask(s, x + 178, y - 300, 27, magenta, silver)
    stove = lathe(
        x, y, [(72, 0), (70, -12), (54, -18), (62, -60), (52, -92), (38, -102), (60, -122), (64, -134), (40, -122)]
    )
    stove += lathe(x - 150, y, [(30, 0), (12, -10), (24, -24)]) + "".join(
        curl(x + u * 50, y - 104, UP + u * 0.7, 120, 8, u * 8) for u in (-1, 1)
    )
    s.sheet(stove, s.along(x - 70, 0, x + 70, 0, iron, mix(iron, silver, 0.28), iron, iron), silver, 0.3, (-1, -1.5))
    s.fill(poly(arch(x, y - 56, 48, y - 26, 0.3)), s.down(y - 86, y - 26, mix(magenta, iron, 0.5), magenta, "#ffd6f3"))
    s.fill("".join(box(x + u - 1.5, y - 88, 3, 62) for u in (-14, -5, 5, 14)), iron)
    s.fill("".join(disc(x + u, y - 11, 2) + disc(x + u * 0.7, y - 95, 1.8) for u in steps(-56, 56, 7)), silver, 0.8)
    motes(s, 14, x - 90, y - 400, x + 190, y - 250, magenta)


def bookcase(s, x, y, w, h, wood, colours):
    """An arched case of books and bottles."""
    frame = arch(x, y - h + w / 2, w, y, 0.25)
    s.fill(poly(frame), mix(wood, s.dark, 0.55))
    with s.inside(poly(frame)):
        for v in range(int(y), int(y - h), -58):
            u = x - w / 2 + 6
            while u < x + w / 2:
                if rnd(0, 1) < 0.15:
                    tint = rng.choice(("#e26bc6", "#7fc4ee"))
                    glow(s, u + 13, v - 18, 34, tint, 0.4)
                    s.fill(disc(u + 13, v - 17, 10) + box(u + 10, v - 38, 6, 14), tint, 0.7)
                    u += 28
                else:
                    thick, tall = rnd(7, 13), rnd(28, 45)
                    s.fill(box(u, v - 7 - tall, thick - 1.4, tall), rng.choice(colours))
                    s.fill(box(u, v - tall, thick - 1.4, 2), "#ffffff", 0.16)
                    u += thick
            s.sheet(box(x - w / 2, v - 7, w, 7), wood, colours[0])
    s.fill(poly(frame), wood, 0.3)
    s.line(frame, colours[0], 13)
    s.line(frame, wood, 10)


def stone_child(s, x, y, k, arms, hair, light, shade, flip=1):
    """One figure of the statue, 200 tall at k=1. arms: lists of shoulder, elbow and hand."""

    def at(pts):
        return place(pts, x, y, k, flip=flip)

    def carve(d, dim=0):
        s.sheet(
            d,
            s.along(
                x - 42 * k,
                y - 170 * k,
                x + 48 * k,
                y - 130 * k,
                mix(light, shade, dim),
                mix(light, shade, 0.4 + dim * 0.6),
                shade,
            ),
            mix(light, "#ffffff", 0.5),
            edge=(-1.6, -1.6),
        )

    hem = -46 if hair == "crop" else -26
    carve(
        poly(
            at(
                spline(
                    [(-30, -120), (-46, -70), (-56, -22), (-20, -28), (30, -26), (50, -30), (40, -80), (22, -128)],
                    6,
                    True,
                )
            )
        ),
        0.85,
    )
    if hair == "long":
        carve(
            poly(
                at(
                    spline(
                        [
                            (0, -200),
                            (-24, -186),
                            (-29, -155),
                            (-35, -126),
                            (0, -130),
                            (35, -126),
                            (29, -155),
                            (24, -186),
                        ],
                        6,
                        True,
                    )
                )
            ),
            0.6,
        )
    if hair == "plaits":
        carve(
            "".join(
                disc(*at([(u * (24 + i * 2.4), -164 + i * 9)])[0], (7.5 - i * 0.8) * k)
                for u in (-1, 1)
                for i in range(5)
            ),
            0.5,
        )
    carve(
        "".join(
            ribbon(at([(u * 11, -60), (u * 11, -26), (u * 10, -4)]), 15 * k, 10 * k)
            + disc(*at([(u * 14, -4)])[0], 11 * k, 5.5 * k)
            for u in (-1, 1)
        ),
        0.2,
    )
    for arm in arms:
        carve(
            ribbon(at(spline(arm)), 14 * k, 8 * k)
            + disc(*at(arm)[-1], 6.4 * k)
            + ribbon(at(spline(arm))[:7], 15 * k, 19 * k),
            0.12,
        )
    flare = 30 if hair == "crop" else 40
    skirt = [(u * flare, hem + 4 * cos(u * 9) - 5 * u * u) for u in steps(1, -1, 24)]
    carve(
        poly(
            at([(-6, -152), (6, -152), (7, -142), (21, -136), (18, -104), *skirt, (-18, -104), (-21, -136), (-7, -142)])
        )
    )
    s.fill(
        "".join(
            sliver(
                at(spline([(u * 13, -100), (u * flare * 0.56, lerp(-100, hem, 0.5)), (u * flare * 0.84, hem)])), 3.2 * k
            )
            for u in steps(-1, 1, 4)
        )
        + ribbon(at(sag(-18, -105, 18, -105, 2)), 5 * k)
        + sliver(at(sag(-15, -141, 15, -141, 11)), 4 * k),
        shade,
        0.75,
    )
    carve(disc(*at([(0, -170)])[0], 21 * k, 23 * k))
    fringe = [(22, -166), (16, -178), (9, -176), (2, -186), (-8, -177), (-16, -178), (-22, -166)]
    carve(
        poly(at(arc(0, -174, 24.5, pi * 0.94, tau + 0.2, 16) + fringe))
        + ("".join(disc(*at([polar(0, -175, a, 22)])[0], 7 * k) for a in steps(pi, tau, 7)) if hair == "crop" else ""),
        0.5,
    )
    s.line(
        "".join(trace(at(sag(u - 4, -167, u + 4, -167, 2.4, 6))) for u in (-8, 9))
        + trace(at(sag(-3, -156, 5, -156, 1.8, 6))),
        mix(shade, s.dark, 0.35),
        1.5 * k,
    )


def statue(s, x, y, tone, light, shade):
    """Three children raise the sun; three stone sockets wait in their plinth."""
    top = y - 112
    s.sheet(
        sunburst(x, top - 290, 27, 52, 16) + disc(x, top - 290, 29),
        s.down(top - 340, top - 240, light, shade),
        "#fff8dc",
    )
    s.line(disc(x, top - 290, 20), shade, 2)
    reach = [[(17, -132), (38, -112), (62, -122)], [(-17, -132), (-32, -108), (-27, -82)]]
    stone_child(s, x - 104, top, 1, reach, "crop", light, shade)
    stone_child(s, x + 100, top, 0.9, reach, "plaits", light, shade, -1)
    stone_child(
        s, x, top - 12, 1.12, [[(u * 17, -132), (u * 39, -172), (u * 27, -224)] for u in (-1, 1)], "long", light, shade
    )
    s.sheet(
        box(x - 48, top - 13, 96, 14)
        + lathe(x, top, [(172, 0), (172, 12), (158, 20), (158, 92), (174, 100), (174, 112)]),
        s.down(top, y, mix(shade, tone[2], 0.4), tone[2], tone[3]),
        light,
        0.4,
    )
    s.fill(
        box(x - 158, top + 17, 316, 3)
        + box(x - 158, top + 92, 316, 2)
        + "".join(star(x + u, top + 56, 13, 4, 0.35) for u in (-52, 52)),
        shade,
    )
    for i, u in enumerate((-104, 0, 104)):
        glow(s, x + u, top + 56, 78, GOLD, 0.3 if i else 0.8)
        s.fill(star(x + u, top + 56, 34, 12, 0.8), gilt(s, top + 16, top + 90))
        s.fill(disc(x + u, top + 56, 23), s.down(top + 33, top + 80, s.dark, tone[2]))
    s.fill(star(x - 104, top + 56, 20, 3, 1), GOLD)
    s.fill(star(x - 106, top + 54, 12, 3, 1), GOLD_HI)
