"""Large pieces that each give a stretch of the caverns a face of its own."""

from paint import *

from ._storm import AMETHYST, CYAN, DARK, GEMS, GEODE, GLIMMER, LICHEN, RIM, ROCK, dripstone, prism, rubble


@picture((-480, -740, 480, 150), density=60)
def crystal_crown(s):
    glow(s, 0, -290, 430, CYAN, 0.45)
    for u, k in ((-1, 0.42), (1, 0.5), (0.62, 0.66), (-0.6, 0.72), (0.26, 0.84), (-0.12, 1), (-0.5, 0.36), (0.4, 0.3)):
        prism(s, u * 130, 20, 640 * k, 50 + 80 * k, u * 0.72, *GEMS["violet" if k < 0.4 else "cyan"])
    rubble(s, 290, 50)
    motes(s, 16, -320, -560, 320, -100, CYAN)


@picture((-460, -720, 460, 70), density=60)
def great_geode(s):
    """A boulder split open, lined with amethyst."""
    y, wave = -280, noise(1.3, 3, tau)

    def at(a, r):
        return polar(0, y, a, r * (1 + 0.1 * wave(a) + 0.09 * cos(2 * a + 0.8)))

    def rim(r):
        return [at(a, r) for a in steps(0, tau, 22)[:-1]]

    shell = poly(roughen(rim(335), 5, 30))
    s.sheet(shell, GEODE.deep, RIM, edge=(-2, -2))
    stonework(s, shell, cells(-430, -710, 430, 70, 70, 64), [(0, -710)], ROCK, 2200, "rock")
    for r, colour in ((280, "#48409c"), (270, "#b0a4e8"), (263, "#5c48ac"), (250, "#d8ccf8")):
        s.fill(poly(rim(r)), colour)
    s.fill(poly(rim(245)), s.around(0, y, 250, "#d8b8ff", "#6c48c0", "#2c1c68", "#1c1248"))
    for r, length, n, light in ((180, 80, 20, "#9470e4"), (244, 96, 30, AMETHYST)):
        for a in steps(0, tau, n)[1:]:
            root = at(a, r)
            prism(s, *root, length * rnd(0.6, 1.15), 44, a - pi / 2 + rnd(-0.2, 0.2), light, "#4c34a0")
    glow(s, 0, y, 230, AMETHYST, 0.5)
    motes(s, 12, -90, y - 90, 90, y + 90, "#f0e0ff")
    rubble(s, 330, 50)


@picture((-480, -760, 480, 60), density=60)
def rimstone_pools(s):
    """Basins of glowing water that spill one into the next."""
    glow(s, 0, -300, 350, CYAN, 0.3)
    dripstone(
        s, "".join(stalactite(x, 20, -h, 300) for x, h in ((-130, 560), (20, 720), (150, 500))), (-300, -700, 300, 20)
    )
    for x, y, r in ((10, -430, 96), (-110, -310, 140), (130, -210, 160), (-190, -110, 180), (120, -50, 250)):
        bowl = poly(arc(x, y, r, 0, pi, 20, 0.3)) + "".join(
            stalactite(x + u * r, y + 2, rnd(60, 120) * (1.2 - abs(u) * 0.6), 46) for u in steps(-0.84, 0.84, r // 14)
        )
        with s.inside(box(s.left, s.top, s.width, 36 - s.top)):
            s.sheet(bowl, s.down(y, y + 110, "#3c64a4", "#232c64", "#1b1d48"), RIM, edge=(-1.5, 0))
        s.fill(disc(x, y, r, r * 0.09), s.around(x, y, r, "#6cd4f0", "#3084c0", "#28488c", squash=0.3))
        u = x + rnd(-0.4, 0.4) * r
        threads = [walk(u + rnd(-18, 18), y + 4, DOWN, min(rnd(90, 130), 20 - y), wobble=0.02) for _ in range(9)]
        s.fill("".join(sliver(thread, rnd(2, 6)) for thread in threads), "#a8f0ff", 0.55)
    rubble(s, 380, 34)
    motes(s, 14, -300, -520, 300, -80, CYAN, 2)


def organ_pipe(s, x, tall, w, mouth, light, shade):
    """A hollow column of dripstone, with a glowing mouth `mouth` above the floor."""
    r, y = w / 2, -tall
    left = [(x - r * 1.15, y - 14), (x - r * 0.9, y + 40), (x - r, -mouth), (x - r * 1.25, 30)]
    right = [(x + r * 1.25, 30), (x + r, -mouth), (x + r * 0.9, y + 50), (x + r * 1.15, y + 10)]
    d = poly(roughen(left + right, 1.6, 22))
    s.sheet(
        d, s.along(x - r, 0, x + r, 0, mix(light, shade, 0.4), light, mix(light, shade, 0.6), shade), RIM, edge=(-1, 0)
    )
    s.sheet(poly(place(arc(0, 0, r * 1.16, squash=0.26), x, y - 2, a=0.36)), DARK, RIM)
    for v in scatter(y + 60, -mouth - 70, 150):
        drips = "".join(stalactite(x + u * r, v, rnd(14, 44), 16) for u in steps(-0.75, 0.75, 3))
        s.fill(ribbon(sag(x - r, v, x + r, v, 5, 6), 7) + drips, mix(light, RIM, 0.3), 0.6)
    s.fill(d, s.down(y, 30, (DARK, 0), (DARK, 0.1), (DARK, 0.5)))
    if mouth:
        glow(s, x, -mouth, w * 1.1, CYAN, 0.35)
        s.fill(leaf(x, -mouth + 24, UP, w, 0.3), s.down(-mouth - w, -mouth + 24, "#2c6cb0", "#8cecff"))


@picture((-520, -760, 520, 60), density=60)
def stone_organ(s):
    """Columns of dripstone, which the wind plays like pipes."""
    for i in sorted(range(-7, 8), key=abs, reverse=True):
        tall = (700, 610, 500, 400, 470, 540, 390, 250)[abs(i)] * rnd(0.95, 1.02)
        organ_pipe(s, i * 58, tall, 36 + tall * 0.035, 110 + tall * 0.24, "#4c5ca8", "#1b1d48")
    for x in scatter(-420, 440, 70):
        organ_pipe(s, x, rnd(50, 90) + abs(x) * 0.12, 40, 0, "#38448c", "#14143c")
    for x, gem in ((-330, "violet"), (-90, "cyan"), (200, "violet")):
        crystals(s, x, 0, 76, *GEMS[gem], x / 900, 0.3)
    rubble(s, 470, 28)


@picture((-440, -760, 440, 60), density=60)
def night_gate(s):
    """The way to the Queen's palace."""
    opening = poly(arch(0, -330, 330, 24, 0.5))
    dripstone(
        s,
        poly(roughen([(-390, 30), (-320, -330), (-220, -590), (0, -720), (230, -570), (320, -300), (390, 30)], 10, 30)),
        (-390, -720, 390, 30),
    )
    for colour, w in ((RIM, 64), ("#303a8a", 60), ("#161c58", 22), ("#97a4d8", 5)):
        s.line(trace(arch(0, -330, 330, 0, 0.5)), colour, w)
    s.fill(opening, s.down(-560, 20, "#0c1048", "#3c3c9c", "#d094d8"))
    with s.inside(opening):
        s.fill("".join(star(rnd(-160, 160), rnd(-540, -120), rnd(2, 7)) for _ in range(50)), WHITE, 0.85)
        s.fill(castle(0, -40, 250), s.down(-300, 20, "#2c2c84", "#8470c4"))
        s.sheet(cloud(-70, -30, 300, 90) + cloud(80, -10, 320, 100) + box(-170, -6, 340, 40), "#c8a4e0", "#f4dcf8")
    for x in (-205, 205):
        carved_column(s, x, 0, 350, 50, "#4c58ac", "#161a4c", band="#97a4d8")
        crystals(s, x, -348, 60, *GEMS["violet"], 0, 0.4)
    glow(s, 0, -620, 120, GLIMMER, 0.5)
    s.fill(moon_phase(-14, -620, 40, -0.74), "#e6ecff")
    s.fill("".join(vine(x, -500 + abs(x) * 0.3, rnd(80, 190), 11) for x in (-270, -240, 250, 280)), LICHEN)
