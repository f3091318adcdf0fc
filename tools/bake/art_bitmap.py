"""One SVG drawing as a cropped bitmap, with its entry for the index of pictures."""

import io
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

import numpy as np
from PIL import Image, features
from scipy import ndimage

from art_cover import cover

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")

MARGIN = 2  # Clear pixels left round a cropped picture, so that its edge filters smoothly.
BLEED = 4  # How far colour is carried out into clear pixels.
GRAIN_TILE = (256, 96)  # Grain repeats along a row, which lets it compress.
LARGEST_SIDE = 4096
PALETTE_FROM = 20_000  # Pixels; a smaller picture is not worth a palette.
PALETTE_ERROR = 1.3  # The mean error, in 8-bit levels, that nobody sees.


def numbers(text):
    return [float(number) for number in text.replace(",", " ").split()]


@dataclass
class Canvas:
    """What an SVG's root says about its place and scale. Lengths are SVG px, y down."""

    view: list
    origin: list
    unit: float
    density: float
    tile: str
    slices: list
    grain: float

    @staticmethod
    def of(root):
        view = numbers(root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}")
        unit = float(root.get("data-unit", 100))
        return Canvas(
            view=view,
            origin=numbers(root.get("data-origin", "")) or [view[0] + view[2] / 2, view[1] + view[3] / 2],
            unit=unit,
            density=float(root.get("data-density", min(unit, 80))),
            tile=root.get("data-tile", ""),
            slices=numbers(root.get("data-slices", "0,0,0,0")),
            grain=float(root.get("data-grain", 0)),
        )

    @property
    def pixels(self):
        return [max(1, round(side * self.density / self.unit)) for side in self.view[2:]]

    def to_units(self, x, y):
        return [round((x - self.origin[0]) / self.unit, 5), round((self.origin[1] - y) / self.unit, 5)]

    def rect_of(self, x0, y0, x1, y1):
        """A rectangle of pixels as left, bottom, right, top in units."""
        left, top, width, height = self.view
        across, down = width / self.pixels[0], height / self.pixels[1]
        return self.to_units(left + x0 * across, top + y1 * down) + self.to_units(left + x1 * across, top + y0 * down)


def render(root, canvas):
    width, height = canvas.pixels
    root.attrib.update(
        width=str(width), height=str(height), viewBox=" ".join(map(str, canvas.view)), preserveAspectRatio="none"
    )
    png = subprocess.run(["rsvg-convert", "-u"], input=ElementTree.tostring(root), stdout=subprocess.PIPE, check=True)
    return np.array(Image.open(io.BytesIO(png.stdout)).convert("RGBA"))


def crop_box(alpha, canvas):
    def span(visible, keep_whole):
        found = np.flatnonzero(visible)
        if keep_whole or any(canvas.slices):
            return 0, len(visible)
        if not found.size:
            return 0, 1
        return max(0, int(found[0]) - MARGIN), min(len(visible), int(found[-1]) + 1 + MARGIN)

    x0, x1 = span(alpha.any(axis=0), "x" in canvas.tile)
    y0, y1 = span(alpha.any(axis=1), "y" in canvas.tile)
    return x0, y0, x1, y1


def add_grain(pixels, strength):
    """The tooth of the paper: `strength` is its deviation in 8-bit levels. Faint pixels stay smooth."""
    height, width = pixels.shape[:2]
    tile = np.rint(np.random.RandomState(1).normal(0, strength, GRAIN_TILE)).astype(np.int16)
    grain = tile[np.ix_(np.arange(height) % GRAIN_TILE[0], np.arange(width) % GRAIN_TILE[1])]
    pixels[..., :3] = np.clip(pixels[..., :3] + (grain * (pixels[..., 3] > 250))[..., None], 0, 255)


def bleed(pixels):
    """Gives clear pixels their nearest neighbour's colour, which keeps filtering from darkening the edges."""
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        distance, (rows, columns) = ndimage.distance_transform_cdt(clear, return_indices=True)
        near = clear & (distance <= BLEED)
        pixels[near, :3] = pixels[rows[near], columns[near], :3]


def compact(image):
    """Cut paper has few colours, so most pictures look the same with a palette, at a third of the size."""
    if image.width * image.height < PALETTE_FROM or not features.check("libimagequant"):
        return image
    reduced = image.quantize(256, Image.Quantize.LIBIMAGEQUANT)
    before, after = (np.array(each.convert("RGBA").convert("RGBa"), np.int16) for each in (image, reduced))
    errors = abs(before - after).max(axis=2)[before[..., 3] > 0]
    return reduced if errors.mean() < PALETTE_ERROR else image


def bake_bitmap(folder, name, root, canvas):
    pixels = render(root, canvas)
    x0, y0, x1, y1 = box = crop_box(pixels[..., 3], canvas)
    if max(x1 - x0, y1 - y0) > LARGEST_SIDE:
        raise ValueError(f"{name} is larger than {LARGEST_SIDE} pixels: lower its density")
    pixels = pixels[y0:y1, x0:x1].copy()
    if canvas.grain:
        add_grain(pixels, canvas.grain)
    bleed(pixels)
    file = f"art/{name}.png"
    compact(Image.fromarray(pixels)).save(folder / file)
    return {
        "file": file,
        "pixels": [x1 - x0, y1 - y0],
        "rect": canvas.rect_of(*box),
        "bounds": canvas.rect_of(0, 0, *canvas.pixels),
        "tile": canvas.tile,
        "slices": [side / canvas.unit for side in canvas.slices],
        "cover": cover(pixels[..., 3]),
    }
