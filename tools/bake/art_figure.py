"""Takes a figure apart: its `<g id data-pivot>` groups are pieces, and each run of one piece's shapes a layer."""

import dataclasses
import itertools
import xml.etree.ElementTree as ElementTree

from art_bitmap import numbers

DEFINITIONS = {"defs", "style", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "title"}

CONTOUR_MARGIN = 8  # Px.
CONTOUR_DENSITY = 0.7  # Of the figure's own: a contour has no detail.
# Drops what is faint or hair-thin, spreads the rest by about 3 px, and inks it.
CONTOUR_FILTER = """
<filter xmlns="http://www.w3.org/2000/svg" id="contour" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}">
  <feGaussianBlur stdDeviation="0.8"/>
  <feComponentTransfer><feFuncA type="linear" slope="6" intercept="-4"/></feComponentTransfer>
  <feGaussianBlur stdDeviation="2.6"/>
  <feComponentTransfer result="shape"><feFuncA type="linear" slope="9" intercept="-0.3"/></feComponentTransfer>
  <feFlood flood-color="{}"/>
  <feComposite in2="shape" operator="in"/>
</filter>"""


def split_figure(root, canvas):
    """(pieces, [(piece index, drawing, canvas)]) with the layers in drawing order. A plain picture has neither."""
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
    layers = [(piece, keep_only(root, {shape for _, shape in run}), canvas) for piece, run in runs]
    return pieces, [*contours(root, canvas, found), *layers]


def contours(root, canvas, found):
    """A layer of ink for each piece. All lie behind the whole figure, so that in any pose only its outline shows."""
    if "data-contour" not in root.attrib:
        return
    left, top, width, height = canvas.view
    view = [left - CONTOUR_MARGIN, top - CONTOUR_MARGIN, width + 2 * CONTOUR_MARGIN, height + 2 * CONTOUR_MARGIN]
    wider = dataclasses.replace(canvas, view=view, density=canvas.density * CONTOUR_DENSITY)
    for piece in sorted({piece for piece, _ in found}):
        drawing = keep_only(root, {shape for owner, shape in found if owner == piece})
        inked = ElementTree.Element("g", filter="url(#contour)")
        inked.extend(drawing)
        drawing[:] = [ElementTree.fromstring(CONTOUR_FILTER.format(*view, root.get("data-contour"))), inked]
        yield piece, drawing, wider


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
