"""The evening sky that the opening film lays over the forest's night."""

from paint import *


@picture((-800, 0, 800, 900), (0, 450), density=40)
def dusk(s):
    s.fill(s.frame, s.down(0, 560, "#3c2c70", "#94508c", "#f08c78", "#ffd08c"))
    for x, y, w, h in ((-480, 170, 340, 56), (380, 130, 380, 64), (140, 290, 240, 32), (-240, 340, 200, 26)):
        paint = s.down(y - h * 0.7, y + h * 0.5, mix("#80487c", "#e88c7c", y / 400), "#ffb48c")
        s.sheet(cloud(x, y, w, h), paint, "#ffe2b4", edge=(0, 1.8))


@picture((-560, -560, 560, 560), density=40, light=(0, 0))
def sun(s):
    orb(s, 84, "#fffbea", "#ffd08c", "#ffa060")
