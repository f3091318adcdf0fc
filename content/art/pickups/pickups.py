"""What the characters pick up, and the shield."""

from math import degrees

from paint import *

STONE_COLOURS = {1: ("#b8fff0", "#1fae9c"), 2: ("#ffd6ec", "#e0569c"), 3: ("#fff6c0", "#f0a020")}


@picture((-64, -64, 64, 64), density=110)
def stardust(s):
    glow(s, 0, 0, 62, "#ffab2e", 0.75)
    s.fill(star(0, 0, 19, 4, 0.4, a=pi / 4), "#fff2b8", 0.8)
    s.sheet(star(0, 0, 28, 4, 0.42), gilt(s, -28, 28), "#5c3212", edge=(0, 2.5))
    s.line(star(0, 0, 28, 4, 0.42), "#7a4410", 1.6)
    s.fill(star(0, 0, 15), "#ffffff")


@picture((-64, -64, 64, 64), density=110, variants=3)
def stone(s):
    light, deep = STONE_COLOURS[s.variant]
    corners = [polar(0, 0, UP + tau * i / 6, 30) for i in range(6)]
    table = [(x * 0.5, y * 0.5) for x, y in corners]
    glow(s, 0, 0, 62, deep, 0.8)
    s.sheet(poly([(x * 1.18, y * 1.18) for x, y in corners]), gilt(s, -35, 35), "#5c3212", edge=(0, 2.5))
    for i in range(6):
        facet = [corners[i - 1], corners[i], table[i], table[i - 1]]
        s.fill(poly(facet), mix(light, deep, (0.45, 0.1, 0.5, 0.85, 1, 0.75)[i]))
    s.fill(poly(table), s.down(-15, 15, "#ffffff", light))
    s.fill(star(13, -17, 11), "#ffffff")


@picture((-160, -160, 160, 160), density=70)
def shield_bubble(s):
    """A globe of the Queen's night, so that the tune shows against the brightest sky."""
    night, moonlight = "#28308c", "#a8e6ff"
    depths = [(night, a) for a in (0.42, 0.42, 0.44, 0.46, 0.52, 0.6, 0.72, 0.88)]
    s.line(disc(0, 0, 138), moonlight, 12, 0.9, blur=6)
    s.fill(disc(0, 0, 138), s.around(0, 0, 138, *depths))
    s.line(disc(0, 0, 138), "#f2fbff", 2.6)
    s.fill(sliver(arc(0, 0, 96, pi * 1.1, pi * 1.42), 7), "#ffffff", 0.5)


@picture((-150, -150, 150, 150), density=100)
def shield(s):
    """A stave bent into a ring, with notes riding on it."""
    for line in range(5):
        wave = [polar(0, 0, a, 106 + 6 * line + 3 * sin(5 * a)) for a in steps(0, tau, 120)]
        s.line(wave, "#c8f0ff", 1.2, 0.8)
    for i in range(12):
        angle = tau * i / 12
        with s.group(f'transform="rotate({degrees(angle):.0f}) translate(0 {-rnd(104, 116):.0f})"'):
            glow(s, 2, -8, 22, GOLD, 0.55)
            if i % 3 == 2:
                s.fill(star(0, -8, 12, 4, 0.3), "#ffffff")
                continue
            heads = (-7, 8) if i % 3 else (0,)
            beam = [(-2.5, -20), (12.5, -21)] if i % 3 else spline([(4.5, -21), (11, -14), (11, -7)])
            s.fill("".join(disc(x, 0, 5.6, 4.2) + box(x + 3.4, -21, 2.2, 21) for x in heads), GOLD_HI)
            s.line(beam, GOLD_HI, 3)


@picture((-90, -90, 90, 90), unit=1)
def shield_ring(s):
    s.fill(ring(0, 0, 80, 14), gilt(s, -80, 80))
