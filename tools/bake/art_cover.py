"""The few rectangles of a bitmap that are worth drawing, so that the renderer fills no more pixels than it must."""

import numpy as np
from scipy import ndimage

CELL = 8  # Rectangles are made of cells of this many pixels a side.
OPAQUE_COST = 0.4  # An opaque pixel needs no blending, and hides what is behind it.
RECTANGLE_SHARE = 1 / 300  # A further rectangle must save this share of the picture ...
RECTANGLE_CELLS = 16  # ... and this many cells.


def cover(alpha):
    """Disjoint [x0, y0, x1, y1, opaque] that hold every visible pixel."""
    height, width = alpha.shape
    # Filtering spreads each pixel a little, so both tests look at its neighbours too.
    visible = in_cells(ndimage.maximum_filter(alpha, 3)).max(axis=(1, 3)) > 0
    opaque = in_cells(ndimage.minimum_filter(alpha, 3)).min(axis=(1, 3)) == 255
    overhead = max(RECTANGLE_CELLS, visible.size * RECTANGLE_SHARE)
    _, boxes = cheapest(visible, opaque, (0, 0, visible.shape[1], visible.shape[0]), overhead)
    return [
        [x0 * CELL, y0 * CELL, min(x1 * CELL, width), min(y1 * CELL, height), int(opaque[y0:y1, x0:x1].all())]
        for x0, y0, x1, y1 in boxes
    ]


def in_cells(values):
    padded = np.pad(values, [(0, -side % CELL) for side in values.shape], mode="edge")
    return padded.reshape(padded.shape[0] // CELL, CELL, padded.shape[1] // CELL, CELL)


def cheapest(visible, opaque, box, overhead):
    """(cost, boxes) for what is visible in `box`: one rectangle, or the covers of its two halves if they cost less."""
    rows, columns = np.nonzero(visible[box[1] : box[3], box[0] : box[2]])
    if not rows.size:
        return 0, []
    x0, x1 = box[0] + int(columns.min()), box[0] + int(columns.max()) + 1
    y0, y1 = box[1] + int(rows.min()), box[1] + int(rows.max()) + 1
    seen, solid = visible[y0:y1, x0:x1], opaque[y0:y1, x0:x1]
    whole = overhead + seen.size * (OPAQUE_COST if solid.all() else 1), [(x0, y0, x1, y1)]
    if whole[0] - seen.sum() + solid.sum() * (1 - OPAQUE_COST) <= 2 * overhead:
        return whole

    (cost_down, row), (cost_across, column) = best_cut(seen, solid), best_cut(seen.T, solid.T)
    if min(cost_down, cost_across) > seen.size - overhead:  # No one cut pays, but several may.
        cost_down, row, cost_across, column = x1 - x0, (y1 - y0) // 2, y1 - y0, (x1 - x0) // 2
    if cost_down < cost_across:
        halves = (x0, y0, x1, y0 + row), (x0, y0 + row, x1, y1)
    else:
        halves = (x0, y0, x0 + column, y1), (x0 + column, y0, x1, y1)
    first, second = (cheapest(visible, opaque, half, overhead) for half in halves)
    return min(whole, (first[0] + second[0], first[1] + second[1]))


def best_cut(seen, solid):
    """(cost, row) of the cheapest cut between rows."""
    if len(seen) < 2:
        return np.inf, 0
    costs = costs_from_top(seen, solid)[:-1] + costs_from_top(seen[::-1], solid[::-1])[-2::-1]
    return costs.min(), int(costs.argmin()) + 1


def costs_from_top(seen, solid):
    """The cost of one rectangle round the first row, the first two rows, and so on."""
    used = np.logical_or.accumulate(seen)
    widths = seen.shape[1] - used.argmax(axis=1) - used[:, ::-1].argmax(axis=1)
    heights = np.maximum.accumulate(np.arange(1, len(seen) + 1) * seen.any(axis=1))
    areas = widths * heights
    return areas * np.where(solid.sum(axis=1).cumsum() == areas, OPAQUE_COST, 1)
