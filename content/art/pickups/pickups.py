"""What the characters pick up, and the shield."""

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


@picture((-150, -150, 150, 150), density=70)
def shield(s):
    """A stave bent into a ring, with notes riding on it."""
    clear = ("#ffe08a", 0)
    s.fill(disc(0, 0, 146), s.around(0, 0, 146, *[clear] * 5, ("#ffe08a", 0.06), ("#ffd060", 0.2), ("#fff2b8", 0.4), clear))
    for radius in range(112, 137, 6):
        s.fill(ring(0, 0, radius, 1.3), "#fff2b8", 0.75)
    for i in range(11):
        angle = tau * i / 11 + rnd(-0.1, 0.1)
        radius = rnd(110, 124)
        s.fill(disc(*polar(0, 0, angle, radius), 5), "#ffffff")
        s.line([polar(0, 0, angle + 0.035, radius), polar(0, 0, angle + 0.035, radius + 19)], "#ffffff", 1.8)


@picture((-90, -90, 90, 90), unit=1)
def shield_ring(s):
    s.fill(ring(0, 0, 80, 14), gilt(s, -80, 80))
