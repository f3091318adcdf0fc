"""The sky over the temple's roof, before and after the stars come home, and the country that the tale has crossed."""

from paint import *

VIEW = (-1050, 0, 1050, 900)
MIDDLE = (0, 450)
STARLIGHT = "#eaf6ff"


@picture(VIEW, MIDDLE, density=32, grain=1.2)
def starless_sky(s):
    s.fill(s.frame, s.down(0, 760, "#070818", "#12123a", "#2c2454", "#6c4468"))
    for x, y, w, h in ((-560, 250, 420, 60), (520, 170, 460, 70), (180, 380, 260, 34)):
        s.sheet(cloud(x, y, w, h), mix("#161640", "#3c2c5c", y / 500), "#4c3c6c", edge=(0, 1.8))


@picture(VIEW, MIDDLE, density=56, grain=1.2, light=(560, 200))
def relit_sky(s):
    """Day comes up on the left, and night keeps the right."""
    s.fill(s.frame, s.down(0, 760, "#101650", "#223080", "#5c50a4", "#d88cb0"))
    s.fill(s.frame, s.around(-620, 700, 1150, "#fff0b8", ("#ffb878", 0.9), ("#e0709c", 0.5), ("#7c48a4", 0),
                             squash=0.7))
    river = spline([(-420, -40), (0, 150), (480, 330), (1060, 400)], 30)
    s.line(river, "#8fa8ff", 150, 0.25, blur=44)
    s.fill("".join(disc(x + rnd(-70, 70), y + rnd(-56, 56), rnd(0.6, 1.5)) for x, y in river * 4), STARLIGHT, 0.7)
    with s.faded(s.along(-900, 0, 100, 0, (WHITE, 0.15), WHITE)):
        stars(s, 800, 600, STARLIGHT)
    x, y = s.light
    glow(s, x, y, 260, "#a8c0ff", 0.55)
    s.fill(moon_phase(x, y, 64, -0.68), "#fffbea")
    for x, y, w, h in ((-640, 300, 400, 60), (-300, 420, 260, 34), (-760, 470, 240, 30)):
        s.sheet(cloud(x, y, w, h), s.down(y - h, y + h * 0.5, "#c870a0", "#ffc8a0"), "#fff0cc", edge=(0, 1.8))


@picture((-1280, 380, 1280, 1000), MIDDLE, density=52, tile="x")
def country(s):
    """Far below lie the forest and the Queen's palace, behind a sea of cloud."""
    peaks = ridge(s, 590, 46, 320)
    s.sheet(below(peaks, s.bottom), s.down(520, 680, "#7868b0", "#c890b8"), "#f0c0d0")
    hills = ridge(s, 640, 22, 420)
    firs = "".join(conifer(x, height(hills, x) + 6, rnd(26, 52)) for x in scatter(-1100, -240, 20))
    s.sheet(below(hills, s.bottom) + firs + castle(600, 640, 150), s.down(520, 720, "#443c88", "#9870ac"), "#d0a0d0")
    cloud_bank(s, 720, 44, "#f0b8c4", "#8c68a8")
    cloud_bank(s, 800, 58, "#c898c0", "#544488")
