#!/usr/bin/python3
"""Lays baked pictures out on a contact sheet, each with its name, its size in units and a cross on its origin."""

import argparse
import fnmatch
import json
import math
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SHEET_WIDTH = 1800
LABEL_HEIGHT = 16


def draw_cell(sheet, corner, side, name, picture, content):
    bitmap = Image.open(content / picture["file"]).convert("RGBA")
    scale = min(2, (side - 8) / bitmap.width, (side - 8 - LABEL_HEIGHT) / bitmap.height)
    bitmap = bitmap.resize([max(1, round(length * scale)) for length in bitmap.size], Image.LANCZOS)
    x, y = corner[0] + (side - bitmap.width) // 2, corner[1] + (side - LABEL_HEIGHT - bitmap.height) // 2
    sheet.paste(bitmap, (x, y), bitmap)

    left, bottom, right, top = picture["rect"]
    x, y = x - left / (right - left) * bitmap.width, y + top / (top - bottom) * bitmap.height
    pen = ImageDraw.Draw(sheet)
    pen.line([(x - 4, y), (x + 4, y), (x, y), (x, y - 4), (x, y + 4)], "magenta")
    pen.rectangle([corner[0], corner[1] + side - LABEL_HEIGHT, corner[0] + side - 2, corner[1] + side], "black")
    pen.text((corner[0] + 3, corner[1] + side - LABEL_HEIGHT + 3), f"{name} {right - left:.1f}x{top - bottom:.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="such as 'forest/tree_*'")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--background", default="#4f86a4")
    parser.add_argument("--layers", action="store_true", help="show the layers of figures too")
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "build" / "content")
    options = parser.parse_args()

    pictures = json.loads((options.content / "art" / "pictures.json").read_text())
    names = [name for pattern in options.patterns for name in fnmatch.filter(pictures, pattern)]
    names = [name for name in names if options.layers or not re.search(r"\.\d+$", name)]
    if not names:
        sys.exit("No baked picture matches.")
    columns = min(len(names), math.ceil(math.sqrt(len(names) * 1.4)))
    side = min(SHEET_WIDTH // columns, 900)
    sheet = Image.new("RGB", (columns * side, math.ceil(len(names) / columns) * side), options.background)
    for index, name in enumerate(names):
        draw_cell(sheet, (index % columns * side, index // columns * side), side, name, pictures[name], options.content)
    sheet.save(options.out)


if __name__ == "__main__":
    main()
