"""Takes a figure apart: its `<g id data-pivot>` groups are pieces, and each run of one piece's shapes a layer."""

import itertools
import xml.etree.ElementTree as ElementTree

from art_bitmap import numbers

DEFINITIONS = {"defs", "style", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "title"}


def split_figure(root, canvas):
    """(pieces, [(piece index, drawing)]) with the layers in drawing order. A plain picture has neither."""
    if not holds_piece(root):
        return [], []
    pieces = []

    def add_piece(name, parent, pivot, hidden):
        if any(piece["name"] == name for piece in pieces):
            raise ValueError(f"two pieces are called {name}")
        pieces.append({"name": name, "parent": parent, "pivot": canvas.to_units(*pivot), "hidden": hidden})
        return len(pieces) - 1

    def shapes(group, piece):
        for child in group:
            if "data-pivot" in child.attrib:
                pivot, hidden = numbers(child.get("data-pivot")), child.get("display") == "none"
                yield from shapes(child, add_piece(child.get("id"), piece, pivot, hidden))
            elif holds_piece(child):
                yield from shapes(child, piece)
            elif not is_definition(child):
                yield piece, child

    found = list(shapes(root, -1))
    if any(piece < 0 for piece, _ in found):
        loose = add_piece("unjointed", -1, canvas.origin, False)
        found = [(loose if piece < 0 else piece, shape) for piece, shape in found]
    runs = itertools.groupby(found, key=lambda pair: pair[0])
    return pieces, [(piece, keep_only(root, {shape for _, shape in run})) for piece, run in runs]


def holds_piece(element):
    return any("data-pivot" in inner.attrib for inner in element.iter())


def is_definition(element):
    return element.tag.rpartition("}")[2] in DEFINITIONS


def keep_only(group, shapes):
    """A copy of the drawing with only these shapes, still inside the groups that they inherit from, and all shown."""
    copy = ElementTree.Element(group.tag, {key: value for key, value in group.attrib.items() if key != "display"})
    for child in group:
        if child in shapes or is_definition(child):
            copy.append(child)
        elif holds_piece(child):
            copy.append(keep_only(child, shapes))
    return copy
