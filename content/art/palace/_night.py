"""The paints of the Queen's palace, and the ornaments that recur in it."""

from paint import *

STONE = PALACE.tone
BRICK = Tone("#fbeaff", "#a880c0", "#38245c", "#120a24")

DARK = PALACE.dark
MAGENTA, SILVER = PALACE.accents
MOONLIGHT, ICE, RIM = "#b4c0ff", "#7fd8ff", "#8c98dc"
IRON, VELVET, VELVET_SHADE = "#10123a", "#8c2480", "#1c0828"
BINDINGS = ("#4a52a4", "#343a86", "#6a3c8e", "#2a4a8c")


def ironwork(s, d):
    s.sheet(d, IRON, RIM, edge=(-1, -1.5))


def marble(s, d, x, r, light="#8c98e0"):
    """Shape d as something round, r in radius, lit from the left."""
    paint = s.along(x - r, 0, x + r, 0, light, mix(light, "#20266c", 0.5), "#20266c")
    s.sheet(d, paint, mix(light, WHITE, 0.4), edge=(-1.5, -1.5))


def crescent(x, y, r, a=0.6):
    return poly(place(arc(0, 0, 54, -2.2, 2.2) + arc(-18, 0, 45.8, 1.88, -1.88), x, y, r / 54, a))


def candle(s, x, y, h):
    """It burns cold: warm flames are the torches'."""
    glow(s, x, y - h - 10, 48, MOONLIGHT, 0.55)
    s.fill(box(x - 4, y - h, 8, h) + disc(x - 4, y - h + 6, 2, 6), s.down(y - h, y, "#e6ecff", "#6c74bc"))
    s.fill(flame(x, y - h - 1, 20), "#a8d8ff")
    s.fill(flame(x, y - h - 2, 12), WHITE)


def rose(s, x, y, r, lead):
    """A round window of stained glass about the Queen's star."""
    s.fill(disc(x, y, r), "#3a2488")
    petals = "".join(leaf(*polar(x, y, a, r * 0.54), a, r * 0.44, 0.55) for a in steps(pi / 8, tau + pi / 8, 8)[1:])
    s.fill(petals, s.around(x, y, r, WHITE, "#f07cd4", "#a838b0"))
    for i, a in enumerate(steps(0, tau, 16)[1:]):
        tip, notch = (a, a + pi / 8) if i % 2 else (a + pi / 8, a)
        s.fill(poly([(x, y), polar(x, y, tip, r), polar(x, y, notch, r * 0.46)]), "#d4defc" if i % 2 else "#8498e4")
    s.line(disc(x, y, r) + star(x, y, r, 8, 0.46), lead, 2 + r / 40)


def window_frame(s, x, y, w, sill, stone):
    """The tracery, the moonlit reveal and the sill of a pointed window that springs at y."""
    lights = "".join(trace(arch(x + u * w, y + w * 0.3, w / 2, sill, 0.8)) for u in (-0.25, 0.25))
    s.line(lights + disc(x, y - w * 0.26, w * 0.22), stone, 3 + w / 70)
    for grow, colour, thick in (
        (52, mix(stone, DARK, 0.4), 5),
        (28, mix(stone, RIM, 0.2), 18),
        (8, mix(stone, RIM, 0.6), 9),
        (0, "#c4ccf8", 2),
    ):
        s.line(arch(x, y, w + grow, sill, 0.7), colour, thick)
    s.sheet(box(x - w / 2 - 34, sill, w + 68, 13), stone, "#aab4ec", edge=(0, -3))


def night_view(s, x, top, foot):
    """What a window in a solid wall shows."""
    s.fill(s.frame, s.down(top, foot, "#1c2880", "#3450b0", "#7480d6", "#e0a0dc"))
    s.fill("".join(star(x + rnd(-220, 220), lerp(top, foot, rnd(0, 0.7)), rnd(1.5, 5)) for _ in range(70)), WHITE, 0.85)
    s.fill(castle(x + 30, foot - 20, (foot - top) * 0.3), s.down(foot - 170, foot, "#444aa4", "#9478c8"))
    s.fill(cloud(x - 30, foot - 10, 320, 70), "#dcc0ee")


def book_pile(s, x, y, n):
    for i in range(n):
        w = rnd(52, 72)
        u, v, colour = x - w / 2 + rnd(-6, 6), y - 13 * (i + 1), rng.choice(BINDINGS)
        s.sheet(box(u, v, w, 12) + disc(u, v + 6, 4, 6), colour, mix(colour, SILVER, 0.4), edge=(0, -1))
        s.fill(box(u + 9, v + 3, w - 9, 6), "#9c9cd0", 0.7)


def bottle_row(s, x0, x1, y):
    for x in scatter(x0, x1, 36):
        r = rnd(10, 17)
        flask(s, x, y - r, r, rng.choice(("#c858b4", "#68b0e4", "#9478e8")), "#7c84c4")
