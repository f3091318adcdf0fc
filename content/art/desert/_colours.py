"""The desert's paints, beyond its palette."""

from paint import DESERT, Tone

SAND = DESERT.tone
MASONRY = Tone("#ffe6c2", "#d8845a", "#54243e", "#1c0a24")
CHAMBER = Tone("#8c4c58", "#b86060", "#803c50", "#68304a")

RUIN_LIT, RUIN_SHADE, RUIN_RIM = "#843a50", "#35143a", "#e8906a"
PLANT, PLANT_RIM = "#35143a", "#d0805e"
SUNBEAM, LAMPLIGHT = "#ffb070", "#ffe2b8"
