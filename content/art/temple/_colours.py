"""The temple's paints, beyond its palette."""

from paint import TEMPLE, Tone

SANDSTONE = TEMPLE.tone
JADE = Tone("#eafff4", "#7cb08c", "#1a2e22", "#080f0a")
CRYPT = Tone("#4c9088", "#2c6864", "#173a3e", "#0e262a")

TURQUOISE, DAYLIGHT = TEMPLE.accents
COLUMN_LIT, COLUMN_SHADE, INLAY = "#a07c40", "#261a12", "#34b0a0"
CREAM, OCHRE = "#fff6d8", "#b99a68"
LEAF, LEAF_RIM = "#1d4238", "#7fc49c"
