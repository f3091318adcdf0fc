"""The three machines and their flask, and the portal of the throne room."""

from paint import *

from ._night import ICE, MAGENTA, MOONLIGHT, RIM, SILVER, ironwork, marble
from ._puzzles import RECESS, gold, sign

FLAME = "#ffa040"
BOWL = disc(0, 14, 46)


def _stand(s, colour):
    """An arch for the flask, which rests 3.5 above the floor, under the housing of a wheel at 6.6."""
    glow(s, 0, -480, 170, colour, 0.4)
    legs = (ribbon(spline([(u * 120, 4), (u * 84, -90), (u * 100, -230), (u * 78, -370)]), 24, 14) for u in (-1, 1))
    ironwork(s, "".join(legs) + "".join(curl(u * 92, -200, UP + u * 0.7, 100, 11, u * 9) for u in (-1, 1)))
    marble(s, lathe(0, 0, spline([(70, 4), (44, -20), (20, -50), (28, -90), (14, -130), (58, -166)], 5)), 0, 70)
    s.line(disc(0, -220, 62), colour, 3, 0.5)
    marble(
        s,
        lathe(0, -318, [(10, 0), (16, -20), (60, -40), (96, -52), (96, -68), (80, -76), (80, -130), (92, -140)]),
        0,
        96,
    )


@picture((-56, -56, 56, 56), density=110)
def machine_wheel(s):
    gold(s, gear(0, 0, 46), -46, 70)


@picture((-190, -700, 190, 20), density=80)
def dew_machine(s):
    _stand(s, MAGENTA)
    s.line(
        [(104 + 23 * sin(t * 5 * tau), -450 - t * 130) for t in steps(0, 1, 80)] + [(60, -620), (0, -640)], RIM, 7
    )
    flask(s, 0, -530, 74, "#b070f0", SILVER)
    s.fill(sign("drop", 30, 0, -516), WHITE)


@picture((-190, -700, 190, 20), density=80)
def fire_machine(s):
    _stand(s, FLAME)
    ironwork(s, lathe(0, -456, spline([(78, 0), (92, -60), (70, -120), (26, -150), (22, -196), (36, -210)], 5)))
    door = poly(arch(0, -540, 100, -476))
    s.fill(door, s.down(-590, -476, "#401038", "#a83848"))
    s.fill(flame(0, -478, 92) + flame(-28, -478, 50, -0.2) + flame(28, -478, 54, 0.2), FLAME)
    s.fill(flame(0, -478, 52), GOLD_HI)
    s.line(door, RIM, 5)


@picture((-190, -700, 190, 20), density=80)
def ice_machine(s):
    _stand(s, ICE)
    crystals(s, 0, -456, 190, "#d8f4ff", "#3868c8", shine=0)
    s.fill("".join(stalactite(x, -372, rnd(26, 50), 12) for x in (-86, -68, 66, 84)), "#d8f4ff")
    s.sheet(disc(0, -520, 46), "#204090", WHITE)
    arms = ([(0, 0), (0, -36), (0, -20), (-10, -30), (0, -20), (10, -30)],) * 6
    s.line("".join(trace(place(arm, 0, -520, a=i * pi / 3)) for i, arm in enumerate(arms)), WHITE, 3.5)


@picture((-64, -76, 64, 72), density=120)
def flask_glass(s):
    d = disc(0, 14, 50) + box(-13, -56, 26, 30)
    s.line(d, "#e6ecff", 5)
    s.fill(d, "#3c4690")
    gold(s, box(-20, -64, 40, 11) + box(-16, -40, 32, 7), -66, -30)


@picture((-64, -76, 64, 72), density=120)
def flask_liquid(s):
    """White, for the game to tint."""
    with s.inside(BOWL):
        s.fill(box(-50, -10, 100, 80), s.around(0, 10, 56, WHITE, "#e8e8e8", "#909090"))
        s.fill(disc(0, -10, 42, 6), WHITE)


@picture((-64, -76, 64, 72), density=120)
def flask_gleam(s):
    s.fill(sliver(arc(0, 14, 38, pi * 0.95, pi * 1.4), 8) + disc(22, 36, 4), WHITE, 0.8)


@picture((-400, -340, 400, 340), density=64)
def portal_ring(s):
    """Round an opening 10 by 8.4."""
    rim = disc(0, 0, 320, 269)
    s.line(rim, MAGENTA, 44, 0.8, blur=16)
    for _ in range(26):
        start = rnd(0, tau)
        wisp = arc(0, 0, rnd(312, 350), start, start + rnd(0.6, 1.3), squash=0.84)
        s.fill(sliver(wisp, rnd(5, 15)), rng.choice((MOONLIGHT, "#ff9ae0", "#b48cff")), 0.85)
    s.line(rim, WHITE, 6)


@picture((-330, -280, 330, 280), density=32)
def portal_opening(s):
    s.fill(disc(0, 0, 320, 269), WHITE)


@picture((-330, -280, 330, 280), density=72)
def portal_view(s):
    """The mouth of the caverns, with ground 2.6 below the middle, already cut to the opening so that it needs no mask."""
    with s.inside(disc(0, 0, 320, 269)):
        s.fill(s.frame, s.around(0, 0, 360, "#58a8c0", "#28508c", "#141c50"))
        s.fill("".join(stalactite(x, -280, rnd(90, 220), 60) for x in scatter(-320, 320, 60)), "#1c3470")
        s.fill("".join(stalactite(x, 190, -rnd(70, 200), 70) for x in scatter(-320, 320, 90)), "#28508c")
        for x in (-250, 250):
            crystals(s, x, 170, 90, "#c4f0ff", "#3868c8")
        s.sheet(below(ridge(s, 166, 3, 120), 290), s.down(160, 270, "#343672", RECESS), "#c4f0ff", edge=(0, -4))
