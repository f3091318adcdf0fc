"""The paints of the caverns, and how their rock and crystal take the light."""

from paint import *

ROCK = CAVERNS.tone
GEODE = Tone("#f0e0ff", "#9474d8", "#382a6c", "#100a24")
HOLLOW = Tone("#7c98c8", "#5868ac", "#3c4484", "#303672")

DARK = CAVERNS.dark
CYAN, AMETHYST = CAVERNS.accents
GEMS = {"cyan": (CYAN, "#1c5f9c"), "violet": (AMETHYST, "#3c2c80")}
GLIMMER, LICHEN, RIM = "#86d9ff", "#4c6cac", "#7cb4e8"


def flutes(s, d, area, n, light=RIM):
    """The streaks that dripping water leaves on shape d, within (left, top, right, bottom)."""
    left, top, right, bottom = area
    with s.inside(d):
        for colour, opacity in ((light, 0.08), (DARK, 0.12)):
            runs = [
                walk(rnd(left, right), rnd(top - 90, bottom), DOWN, rnd(90, 260), wobble=0.07, n=8) for _ in range(n)
            ]
            s.fill("".join(sliver(run, rnd(4, 16)) for run in runs), colour, opacity)


def dripstone(s, d, area):
    """Shape d as wet rock of the play plane."""
    s.sheet(d, s.down(area[1], area[3], "#101028", "#1a1c44", "#1c2450"), RIM, edge=(-2, -0.6))
    flutes(s, d, area, int((area[2] - area[0]) * (area[3] - area[1]) / 3000) + 6)


def pillar(x, top, foot, waist, flare):
    """A stalactite and a stalagmite that have met."""
    sway, sides = noise(300, 1), []
    for side in (-1, 1):
        lump = noise(60, 2)
        sides.append(
            [
                (x + waist * 0.4 * sway(y) + side * (waist + flare * abs(t) ** 3) * (0.5 + 0.07 * lump(y)), y)
                for t in steps(-1, 1, 70)
                for y in [lerp(top, foot, (t + 1) / 2)]
            ]
        )
    return poly(sides[0] + sides[1][::-1])


def prism(s, x, y, length, w, a, light, shade):
    """One great crystal, growing from (x, y) and leaning by a."""

    def face(*points):
        return poly(place([(u * w, -v * length) for u, v in points], x, y, a=a))

    def paint(*stops):
        return s.along(x, y, *polar(x, y, UP + a, length), *stops)

    tip, dim = (0.04, 1), mix(shade, DARK, 0.55)
    s.fill(face((-0.4, 0), (-0.5, 0.8), tip, (0.5, 0.82), (0.4, 0)), paint(dim, shade))
    s.fill(face((-0.4, 0), (-0.5, 0.8), (-0.2, 0.77), (-0.16, 0)), paint(shade, mix(shade, light, 0.5), light))
    s.fill(face((-0.16, 0), (-0.2, 0.77), (0.22, 0.78), (0.18, 0)), paint(dim, shade, mix(shade, light, 0.65)))
    s.fill(face((-0.5, 0.8), tip, (-0.2, 0.77)), mix(light, WHITE, 0.65))
    s.fill(face((-0.2, 0.77), tip, (0.22, 0.78)), light)
    for v in (rnd(0.25, 0.4), rnd(0.5, 0.62)):
        s.fill(face((-0.17, v), (0.2, v + 0.08), (0.2, v + 0.1), (-0.17, v + 0.04)), light, 0.22)


def rubble(s, reach, r):
    """Stones along the foot of something."""
    for x in scatter(-reach, reach, r * 1.1):
        boulder(s, x, rnd(-0.2, 0.1) * r, r * rnd(0.6, 1.1) * (1.2 - 0.6 * abs(x) / reach), ROCK)
