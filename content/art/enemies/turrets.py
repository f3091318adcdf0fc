"""The stone heads that spit fire, in the stone of each level that has them."""

from paint import *

PALETTES = {"caverns": CAVERNS, "desert": DESERT, "temple": TEMPLE}
LOOKS = tuple(PALETTES)
OBSIDIAN = Tone("#ffe4d0", "#c07878", "#301830", "#10081c")


def stone(look):
    """The ground's tone, lightened so that a turret stands out from it."""
    if look == "caverns":
        return OBSIDIAN  # Any blue is lost among the crags.
    edge, lip, face, deep = PALETTES[look].tone
    return Tone(edge, mix(lip, edge, 0.45), mix(face, lip, 0.45), mix(deep, face, 0.6))


def both_sides(half):
    """The upper half of an outline joined to its reflection below."""
    return half + [(x, -y) for x, y in reversed(half)]


@picture((-170, -240, 140, 20), variants=LOOKS, density=110)
def turret(s):
    turret(s, 0, 0, stone(s.variant))


@picture((-110, -110, 110, 110), variants=LOOKS, density=110)
def turret_wheel(s):
    _, lip, face, deep = stone(s.variant)
    s.sheet(sunburst(0, 0, 54, 98, 16), s.around(0, 0, 98, deep, face, mix(face, lip, 0.6)), lip, edge=(-1, -1.5))
    s.sheet(disc(0, 0, 62), s.around(0, 0, 62, deep, deep, face), lip, edge=(-1, -1.5))
    s.fill("".join(disc(*polar(0, 0, a, 55), 2.6) for a in steps(0, tau, 16)[1:]), lip)


@picture((-130, -100, 110, 100), variants=LOOKS, density=110)
def turret_head(s):
    """Seen from above, so that it is never upside down, whichever way it aims."""
    edge, lip, face, deep = stone(s.variant)
    s.fill(disc(-58, 0, 34, 20), s.along(-92, 0, -40, 0, (EMBER, 0), EMBER, EMBER_HI))
    for side in (-1, 1):
        s.sheet(ribbon(walk(8, side * 28, side * 1.05, 76, -side * 1.3), 19, 0), mix(lip, edge, 0.4), deep, edge=(1, 1))
        teeth = [[(x, side * y), (x + 11, side * y), (x + 2, side * (y - 15))] for x, y in ((-90, 21), (-74, 18))]
        s.fill("".join(map(poly, teeth)), EMBER_HI)
    half = [
        (46, -8),
        (38, -30),
        (10, -45),
        (-22, -42),
        (-44, -31),
        (-72, -34),
        (-95, -24),
        (-90, -18),
        (-60, -15),
        (-46, -3),
    ]
    skull = poly(soften(both_sides(half), 0.18))
    s.line(skull, deep, 5)
    s.sheet(skull, s.along(-95, 0, 46, 0, lip, mix(face, lip, 0.4), face), edge, edge=(-1, -1.5))
    with s.inside(skull):
        scales = [(x, y) for x in (14, 28) for y in steps(-26, 26, 4)]
        s.fill("".join(sliver(arc(x, y, 8, -1.4, 1.4, 8), 2.6) for x, y in scales), deep, 0.5)
        s.fill("".join(poly([(x, 0), (x + 15, -6), (x + 15, 6)]) for x in (-36, -21, -6)), deep, 0.6)
    for side in (-1, 1):
        s.fill(leaf(-42, side * 16, side * 0.45, 38, 0.42), "#2a0c2c")
        s.fill(leaf(-38, side * 18, side * 0.45, 29, 0.38), EMBER)
        s.fill(disc(-25, side * 24, 3.2), "#ffe2d0")
        s.fill(disc(-76, side * 26, 4, 2.2), deep)
