"""The colours of the six levels, and the two accents that mean the same everywhere."""

from typing import NamedTuple

GOLD, GOLD_HI, GOLD_LO = "#ffc440", "#fff2b8", "#b06f1c"  # Use or collect. Scenery never wears it.
EMBER, EMBER_HI, EMBER_LO = "#ff3524", "#ff9a78", "#7c0f1e"  # Hurts.
WHITE = "#ffffff"


class Tone(NamedTuple):
    """The colours of something that can be stood on, from its lit edge down into the dark."""

    edge: str
    lip: str
    face: str
    deep: str


class Palette(NamedTuple):
    """A level's planes from back to front, the colour of its shadows, its ground and its two local accents."""

    sky: str
    horizon: str
    far: str
    middle: str
    near: str
    foreground: str
    dark: str
    tone: Tone
    accents: tuple


FOREST = Palette(
    sky="#141850",
    horizon="#9adbd6",
    far="#4680ac",
    middle="#2c618e",
    near="#16305e",
    foreground="#030512",
    dark="#040616",
    tone=Tone("#c8fff0", "#3fb3a2", "#17304c", "#070c20"),
    accents=("#b6ffb0", "#86d9ff"),
)
TREETOPS = Palette(
    sky="#644579",
    horizon="#ffd9ae",
    far="#cc8896",
    middle="#88507a",
    near="#503c48",
    foreground="#12071a",
    dark="#1a0a20",
    tone=Tone("#f7f8c4", "#9aa544", "#4c2c44", "#1e0f24"),
    accents=("#6c6c32", "#f8bfa6"),
)
CAVERNS = Palette(
    sky="#3a3c7c",
    horizon="#9cc4e8",
    far="#7c98c8",
    middle="#3c4884",
    near="#343672",
    foreground="#04040d",
    dark="#05050f",
    tone=Tone("#c4f0ff", "#5670b0", "#2c3060", "#0b0b1c"),
    accents=("#4ff0ff", "#b48cff"),
)
PALACE = Palette(
    sky="#16206c",
    horizon="#e0a0dc",
    far="#8470c4",
    middle="#303a8a",
    near="#161c58",
    foreground="#03030f",
    dark="#04051a",
    tone=Tone("#f2f5ff", "#97a4d8", "#232a66", "#090b28"),
    accents=("#f03fb8", "#c9d4f6"),
)
DESERT = Palette(
    sky="#2e1654",
    horizon="#f8ac62",
    far="#d87c5c",
    middle="#a85050",
    near="#6c2e4e",
    foreground="#0f0416",
    dark="#16061e",
    tone=Tone("#ffe6c2", "#d8845a", "#5c2644", "#1c0a24"),
    accents=("#fff3d0", "#cf6450"),
)
TEMPLE = Palette(
    sky="#fff6dc",
    horizon="#f4dca0",
    far="#7ca890",
    middle="#4c9088",
    near="#173e42",
    foreground="#0a0605",
    dark="#0e0806",
    tone=Tone("#fff4d6", "#b99a68", "#4a2f1c", "#170d09"),
    accents=("#3fd6c4", "#ffe2a0"),
)
