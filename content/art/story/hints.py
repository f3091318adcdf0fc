"""The gloved hand of the hints, and the marks that go with it."""

from paint import *

GLOVE, SHADE, KEYLINE = "#fffaf0", "#dcc8b0", "#2a1c40"


@picture((-70, -30, 150, 210), unit=1, density=1.5)
def hand(s):
    """Its origin is the fingertip."""
    palm = poly(spline([(-8, 70), (40, 66), (82, 84), (82, 128), (64, 160), (10, 160), (-12, 124)], closed=True))
    fingers = [((0, 4), (2, 96), 14), ((29, 62), (28, 100), 14), ((53, 70), (50, 104), 13), ((74, 82), (70, 112), 11.5)]
    fingers.append(((-42, 90), (4, 136), 14))
    shape = palm + "".join(ribbon([a, b], 2 * r) + disc(*a, r) + disc(*b, r) for a, b, r in fingers)
    cuff = poly(soften([(6, 154), (68, 154), (76, 186), (-2, 186)], 0.12))
    with s.group('transform="rotate(-20)"'):
        s.add(f'<path d="{shape + cuff}" transform="translate(3 8)" fill="#0a0a24" fill-opacity="0.5"/>', blur=6)
        s.line(shape + cuff, KEYLINE, 7)
        s.fill(shape, s.along(-10, 40, 110, 170, GLOVE, GLOVE, SHADE))
        for crease in ([(15, 60), (16, 88)], [(42, 66), (40, 92)], [(64, 78), (61, 98)], [(-13, 96), (-10, 114)]):
            s.line(crease, "#9c84a0", 2.6)
        s.line(cuff, KEYLINE, 4)
        s.fill(cuff, gilt(s, 150, 200))
        s.fill(star(37, 170, 10, 4, 0.35), "#8c5414")


@picture((-70, -70, 70, 70), unit=1, density=1.5)
def ripple(s):
    s.line(disc(0, 0, 54), GOLD, 12, 0.6, blur=4)
    s.line(disc(0, 0, 54), GOLD_HI, 4.5)


@picture((-150, -40, 150, 40), unit=1)
def swipe(s):
    """A dotted arrow that points right."""
    dots = "".join(disc(x, 0, lerp(3.5, 8, (x + 130) / 220)) for x in steps(-130, 90, 8))
    head = poly(soften([(106, -26), (142, 0), (106, 26), (114, 0)], 0.1))
    s.line(dots + head, KEYLINE, 5)
    s.fill(dots + head, gilt(s, -26, 36))
