"""How the trees and stones of the play plane are painted, so that they all share one moonlight."""

from paint import *

from ._colours import BARK, BARK_FOOT, BARK_RIM, BARK_TOP


def timber_sheet(s, d, tall):
    s.sheet(d, s.down(-tall, 0, BARK_TOP, BARK, BARK_FOOT), BARK_RIM, edge=(1.8, -1.2))


def crown(s, tips, smallest, largest):
    foliage(s, [(x, y, rnd(smallest, largest)) for x, y in tips], 15, "#0d1a44", "#23607e")


def stone_sheet(s, d, tall):
    s.sheet(d, s.down(-tall, 0, "#1c2c54", "#142448", "#122c46"), "#8cd0d8", edge=(1.8, -1.6))


def moss(s, spots):
    foliage(s, spots, 9, "#12405a", "#2f8c8a")
