"""The palace's masonry, the quiet back walls of its rooms, and its platforms."""

from paint import *

from ._night import BRICK, DARK, MAGENTA, RIM, SILVER, STONE, crescent

TONES = {"stone": STONE, "brick": BRICK}


@picture(FILL_VIEW, tile="xy", density=64, variants=list(TONES))
def fill(s):
    stone_fill(s, tiled_blocks(s, *((6, 14) if s.variant == "stone" else (10, 22))), TONES[s.variant], "dressed")


@picture(FILL_VIEW, tile="xy", density=56)
def fill_paper(s):
    """Tone on tone, so that a puzzle reads against it."""
    s.fill(s.frame, "#212870")
    pitch, d = s.width / 4, ""
    for x in steps(0, s.width, 4)[:-1]:
        for side in (-1, 1):
            d += ribbon(
                [(x + side * pitch / 4 * (1 - cos(y / s.height * tau * 3)), y) for y in steps(0, s.height, 90)], 2.4
            )
        for y in steps(0, s.height, 3)[:-1]:
            d += (
                crescent(x - 2, y + 96, 17)
                + star(x + pitch / 2, y, 20, 4, 0.22)
                + star(x + pitch / 2, y, 11, 4, 0.3, pi / 4)
            )
    s.fill(d, "#2c3584")


@picture(FILL_VIEW, tile="xy", density=48)
def fill_plaster(s):
    s.fill(s.frame, "#2a1e58")
    with s.group(""):
        for _, outline in tiled_blocks(s, 5, 10):
            s.fill(poly(outline), mix("#2e2260", "#382a70", rnd(0, 1)))


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def top(s):
    tone = TONES[s.variant]
    top_strip(s, tone, "slab")
    if s.variant == "stone":
        s.fill(
            "".join(star(x + 24, 38, 6, 4, 0.35) for x in range(0, s.width, 48)) + box(0, 49, s.width, 1.5), RIM, 0.5
        )
    else:
        s.fill("".join(box(x, 2, 2, 14) + disc(x + 8, 6, 1.5) for x in scatter(0, s.width, 90)), tone.face)


@picture(CAP_VIEW, variants=list(TONES))
def cap(s):
    corner_cap(s, TONES[s.variant], "slab")


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def wall(s):
    wall_strip(s, TONES[s.variant], "slab")


def cornice(s, tone):
    """A moulding of little arches."""
    s.fill(box(0, 0, s.width, 60), s.down(20, 60, tone.deep, (tone.deep, 0)))
    s.sheet(box(0, -2, s.width, 10), mix(tone.face, tone.lip, 0.25), mix(tone.face, tone.lip, 0.7))
    arches = "".join(poly(arch(x + 12, 18, 17, 30), True) for x in range(0, s.width, 24))
    s.fill(box(0, 8, s.width, 22) + arches, tone.face)


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def under(s):
    cornice(s, TONES[s.variant])


@picture(STRIP_VIEW, tile="x")
def moulding(s):
    cornice(s, Tone(RIM, "#4c56a8", "#252a70", "#141848"))


@picture((-40, -10, 40, 60))
def pendant(s):
    s.sheet(lathe(0, -4, [(20, 0), (15, 9), (6, 15), (9, 21), (0, 34)]), "#5c68b4", DARK, edge=(2, 2))
    s.fill(star(0, 40, 8, 4, 0.35), SILVER)


@picture((-260, -40, 260, 170), variants=(3, 4, 6), dark=DARK)
def platform(s):
    slab(s, 0, 0, s.variant, STONE, MAGENTA)
