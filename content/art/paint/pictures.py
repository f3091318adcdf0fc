"""The `@picture` decorator, which turns a painting function into a picture for the baker."""

from dataclasses import dataclass
from typing import Callable

from .geometry import UNIT, rng
from .stage import Stage


@dataclass
class Picture:
    """A painting function, with the stage that it needs and the attributes that tell the baker its scale."""

    name: str
    paint: Callable
    stage: dict
    attributes: dict

    def svg(self, seed):
        rng.seed(seed)
        stage = Stage(**self.stage)
        self.paint(stage)
        return stage.svg(" ".join(f'data-{key}="{value}"' for key, value in self.attributes.items() if value))


def picture(
    view,
    origin=(0, 0),
    density=None,
    unit=UNIT,
    tile="",
    variants=None,
    slices=None,
    grain=0,
    light=(300, -900),
    dark="#040616",
):
    """Makes `function(stage)` the picture of the same name.

    view      left, top, right, bottom in px, y down. Be generous: clear margins are cropped.
    origin    the point that an object's position refers to.
    density   baked pixels per unit (80, or 1 for a canvas picture); `unit` is px per unit.
    tile      "x" or "xy" for a picture that repeats.
    variants  a count for name_1..name_N, or a list of suffixes; the function reads `stage.variant`.
    slices    left, bottom, right, top borders in px that do not stretch.
    grain     paper grain in 8-bit levels; about 1.5 suits skies and large planes.
    """
    attributes = {
        "origin": "%s,%s" % tuple(origin),
        "unit": unit,
        "density": density or min(unit, 80),
        "tile": tile,
        "slices": slices and ",".join(map(str, slices)),
        "grain": grain,
    }
    stage = {"view": view, "light": light, "dark": dark, "tile": tile}
    suffixes = range(1, variants + 1) if isinstance(variants, int) else variants

    def decorate(paint):
        names = {f"{paint.__name__}_{suffix}": suffix for suffix in suffixes} if suffixes else {paint.__name__: 1}
        made = [Picture(name, paint, {**stage, "variant": variant}, attributes) for name, variant in names.items()]
        _PAINTED.setdefault(paint.__module__, []).extend(made)
        # A picture may be named after the generator that it calls, which must then stay in reach.
        return paint.__globals__.get(paint.__name__, paint)

    return decorate


def pictures_of(module):
    """The pictures that a script declares."""
    return _PAINTED.get(module.__name__, [])


_PAINTED = {}
