"""The Queen's second gift."""

from paint import *


@picture((-80, -84, 80, 84), density=160)
def bells(s):
    """Three silver bells under a gold crescent on a handle; 2 across, about its middle."""
    outline = "#2a1c40"
    frame = sliver(arc(0, 10, 66, pi + 0.35, tau - 0.35), 13) + box(-3, -56, 6, 112) + star(0, -64, 15, 5, 0.5)
    s.line(frame, outline, 4)
    s.fill(frame, gilt(s, -76, 80))
    s.sheet(lathe(0, 76, [(0, 0), (8, -6), (5, -14), (7, -40), (3, -46)]), "#f03fb8", outline, edge=(0, 2))
    for x, y, k in ((-46, -22, 0.85), (46, -22, 0.85), (0, -36, 1.15)):
        s.line([(x, y - 14), (x, y)], GOLD, 3)
        bell = lathe(x, y, spline([(0, 0), (11, 5), (15, 22), (23, 38)], 5), k)
        s.fill(disc(x, y + 40 * k, 5), GOLD)
        s.line(bell, outline, 4)
        s.fill(bell, s.along(x - 22, 0, x + 22, 0, "#c9d4f6", WHITE, "#aab4ec", "#6c78c4"))
        s.line([(x - 19 * k, y + 33 * k), (x + 19 * k, y + 33 * k)], GOLD, 3)
