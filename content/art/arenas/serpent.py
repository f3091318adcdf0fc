"""What goes with the serpent: its lair, its hearts, its fire, and the omens of where it will strike."""

from paint import *

# The lit facets, the face and the shadow of each arena's rock.
ROCK = {"treetops": ("#c8807c", "#6c3c58", "#2c1430"), "caverns": ("#7888d0", "#383c80", "#14122e")}
HOT = "#ffc090"
BEAM_LENGTH = 1130


def fang(s, x, height, width, lean):
    """A slab that the serpent has heaved up."""
    light, face, deep = ROCK[s.variant]
    tip = (x + lean, -height)
    left = roughen([(x - width, 24), (x - width * 0.6 + lean * 0.5, -height * 0.55), tip], 3, 26)
    right = roughen([tip, (x + width * 0.55 + lean * 0.6, -height * 0.5), (x + width, 24)], 3, 26)
    s.sheet(poly(left + right), s.down(-height, 24, face, deep), light, shadow=0.4, edge=(-1.5, -2))
    spine = roughen([tip, (x + lean * 0.3, -height * 0.4), (x - width * 0.2, 24)], 4, 26)
    s.fill(poly(left + spine), s.down(-height, 24, (light, 0.55), (light, 0)))


@picture((-300, -300, 300, 30), variants=ROCK)
def lair(s):
    for x, height in ((-170, 190), (165, 150), (-95, 235), (90, 185), (-10, 160)):
        fang(s, x, height, 62, x * 0.3)
    s.fill(disc(0, -10, 160, 78), s.around(0, 10, 170, "#ff9038", "#a01c30", "#1c0818", squash=0.55))
    glow(s, 0, -30, 260, "#ff5020", 0.55, squash=0.8, screen=False)


@picture((-280, -130, 280, 30), variants=ROCK)
def lair_rim(s):
    for x in (-185, 190, -135, 140, -80, 85, 30, -28):
        fang(s, x, 34 + abs(x) * 0.28 + rnd(-6, 10), 44, x * 0.14)


@picture((-44, -44, 44, 44), density=110)
def heart(s):
    shape = "M0 30C-46 0-34-36-12-28C-5-25-1-20 0-15C1-20 5-25 12-28C34-36 46 0 0 30Z"
    s.line(shape, "#2a0c1c", 10)
    s.line(shape, "#ffe0c8", 4)
    s.fill(shape, s.down(-30, 30, "#ff6a58", "#c81838"))
    s.fill(disc(-15, -14, 7, 5), "#ffffff", 0.6)


@picture((-40, -30, 40, 30), unit=100, density=130)
def eyelid(s):
    """Lies over the eye of the serpent's figure."""
    with s.group('transform="rotate(14)"'):
        s.fill(disc(0, 0, 36, 24), "#2cc083", blur=1)
        s.line(sag(-24, -2, 24, 0, 9), "#0c3c40", 5)


@picture((-90, -44, 50, 44))
def flame(s):
    """A tongue of fire that flies to the right, in white."""
    edge = [(44, 0), (32, -22), (4, -30), (-26, -28), (-56, -38), (-36, -15), (-84, -4), (-40, 8), (-62, 32), (-22, 25)]
    outline = spline(edge + [(6, 29), (32, 21)], 5, True)
    s.fill(poly(outline), "#f0a898")
    s.fill(poly(place(outline, 6, 0, 0.72)), "#ffffff")


def omen(s, length, near, far):
    """A reddened lane with dashed edges and barbs, from the origin to the right."""
    fade = s.along(0, 0, length, 0, ("#ffffff", 0), *["#ffffff"] * 12, ("#ffffff", 0))
    with s.faded(fade):
        s.fill(poly([(0, -near), (length, -far), (length, far), (0, near)]), mix(EMBER, EMBER_LO, 0.35), 0.45)
        for x in range(20, length, 56):
            for side in (-1, 1):
                dash = [(u, side * lerp(near, far, u / length)) for u in (x, x + 32)]
                s.line(dash, EMBER_LO, 11)
                s.line(dash, HOT, 5)
        for x in range(110, length - 60, 125):
            barb = poly(place([(0.5, 0), (-0.4, -1), (-0.05, 0), (-0.4, 1)], x, 0, lerp(near, far, x / length) * 0.55))
            s.line(barb, HOT, 7)
            s.fill(barb, EMBER)


@picture((0, -80, BEAM_LENGTH, 80), density=50)
def omen_band(s):
    omen(s, BEAM_LENGTH, 62, 66)


@picture((0, -220, BEAM_LENGTH, 220), density=50)
def omen_fan(s):
    omen(s, BEAM_LENGTH, 44, 204)


@picture((0, -84, 1100, 84), origin=(550, 0), density=50)
def omen_path(s):
    omen(s, 1100, 78, 78)
