"""The paints of the treetops, and how wood, leaves and rock take the low sun."""

from paint import *

GRASS = TREETOPS.tone
ROCK = Tone("#fff0d8", "#d8987c", "#5c3450", "#22102a")
BOUGH = Tone("#f7f8c4", "#a09a4c", "#502c3c", "#24101f")
HOLLOW = Tone("#c08890", "#a06c7c", "#7c4c68", "#643c5c")

DARK = TREETOPS.dark
SUNLIGHT, SUN_RIM = "#ffd9a8", "#f0a382"
PLANT, PLANT_RIM, CREEPER = "#3c3428", "#9c9c4c", "#666434"
BLOSSOM, FOAM, PLANK = "#ffc4d0", "#fff0e4", "#341a2c"


def wood(s, d, tall):
    s.sheet(d, s.down(-tall, 0, "#2c152e", "#43233c"), SUN_RIM, edge=(2.2, -0.8))


def furrows(s, line, w, n):
    s.fill(bark(line, w, n), "#a06068", 0.45)


def crown(s, tips, smallest, largest, flowering=False):
    spots = [(x, y, rnd(smallest, largest)) for x, y in tips]
    foliage(s, spots, 15, *(("#6c3458", "#eb9cac") if flowering else ("#33242c", "#7c7a38")))


def moss(s, spots):
    foliage(s, spots, 9, "#40362c", "#8c8c40")


def bedded_rock(s, d, top, foot, left, right):
    """Shape d as sandstone whose beds catch the sun from the right."""
    s.sheet(d, s.down(top, foot, "#7c4868", "#54304e"), "#ffc49c", edge=(2.2, -1.5))
    with s.inside(d):
        for _, outline in cells(left, top, right, foot, 130, 38):
            s.fill(poly(outline) if outline else "", rng.choice((DARK, DARK, SUN_RIM)), rnd(0.03, 0.16))
        ledges = [
            walk(x, y + rnd(-12, 12), rnd(-0.06, 0.06), rnd(70, 170), wobble=0.08)
            for y in scatter(top, foot, 44)
            for x in scatter(left - rnd(0, 150), right, 240)
        ]
        s.sheet("".join(sliver(ledge, rnd(5, 12)) for ledge in ledges), "#48264a", "#b0747c", edge=(2, -2))
        s.fill(d, s.along(left, 0, right, 0, (DARK, 0.5), (DARK, 0.1), (SUN_RIM, 0.2)))


def surf(s, x, y, w, opacity=0.7):
    """Streaks of foam where something w wide stands in the sea."""
    lines = [walk(x + w * rnd(-0.9, 0.2), y + rnd(-0.02, 0.1) * w, 0, w * rnd(0.4, 0.8), wobble=0.05) for _ in range(8)]
    s.fill("".join(sliver(line, rnd(1.5, 2.5 + w / 50)) for line in lines), FOAM, opacity)


def cascade(s, x, top, foot, w):
    """A fall of water that ends in spray."""
    water = ribbon([(x, y) for y in steps(top, foot, 12)], lambda t: w * (0.6 + 0.5 * t**0.6))
    s.fill(water, s.down(top, foot, "#ffe4d4", "#d8a4b8", "#f4c4c4"), 0.85)
    with s.inside(water):
        drop = foot - top
        lines = [
            walk(x + rnd(-0.5, 0.5) * w, top + rnd(-0.1, 0.8) * drop, DOWN, drop * rnd(0.2, 0.4)) for _ in range(36)
        ]
        s.fill("".join(sliver(line, rnd(1, w / 14)) for line in lines), FOAM, 0.65)
    for spread, colour in ((1, "#e8b8c0"), (0.7, FOAM)):
        billows = [(u * spread, rnd(0, 0.3) * (1 - abs(u)) * spread) for u in steps(-1, 1, 18)]
        s.fill("".join(disc(x + u * w, foot - v * w, w * rnd(0.09, 0.18)) for u, v in billows), colour)
