"""The moonlit forest's paints, beyond its palette."""

from paint import FOREST, Tone

GRASS = FOREST.tone
STONE = Tone("#dcf4ff", "#6f9cc0", "#22365c", "#080c22")
WOOD = Tone("#eafbe4", "#94a48c", "#332c40", "#0e0b1c")
EARTH = Tone("#d8f6ec", "#6f9498", "#26283f", "#0a0a1c")
CAVE = Tone("#3f6c8c", "#346c90", "#204468", "#183254")

FIREFLY, TOADSTOOL = FOREST.accents
MOONLIGHT = "#a8f0ec"
PLANT, PLANT_RIM = "#0f2a46", "#3f9a9c"
CREEPER = "#27807e"
BARK_TOP, BARK, BARK_FOOT, BARK_RIM = "#0c1438", "#11244a", "#143a54", "#5cb0bc"
