"""The stage that a picture is painted on: an SVG under construction."""

from contextlib import contextmanager

from .geometry import box, mix, steps, trace


class Stage:
    """`view` is (left, top, right, bottom) in px. A gradient stop is a colour or (colour, opacity).

    `light` is where the key light stands and `dark` the colour of shadows. On a tiled stage whatever crosses an edge
    comes back in at the opposite one, so paint each shape once, between the edges.
    """

    def __init__(self, view, light, dark, tile="", variant=1):
        self.left, self.top, self.right, self.bottom = view
        self.width, self.height = self.right - self.left, self.bottom - self.top
        self.light, self.dark, self.tile, self.variant = light, dark, tile, variant
        self.defs, self.body = [], []
        self.repeats = [
            (across * self.width, down * self.height)
            for across in ((-1, 0, 1) if "x" in tile else (0,))
            for down in ((-1, 0, 1) if "y" in tile else (0,))
            if across or down
        ]

    @property
    def frame(self):
        """The shape of the whole picture."""
        return box(self.left, self.top, self.width, self.height)

    def define(self, tag, attributes, inner=""):
        name = f"d{len(self.defs)}"
        self.defs.append(f'<{tag} id="{name}" {attributes}>{inner}</{tag}>')
        return name

    def gradient(self, tag, attributes, stops):
        stops = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
        inner = "".join(
            f'<stop offset="{t:.3f}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'
            for t, (colour, opacity) in zip(steps(0, 1, len(stops) - 1), stops)
        )
        return "url(#%s)" % self.define(tag, 'gradientUnits="userSpaceOnUse" ' + attributes, inner)

    def along(self, x0, y0, x1, y1, *stops):
        """Paint that runs from one point to another."""
        return self.gradient("linearGradient", f'x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}"', stops)

    def down(self, y0, y1, *stops):
        """Paint that runs from one height to another."""
        return self.along(0, y0, 0, y1, *stops)

    def around(self, x, y, r, *stops, squash=1):
        """Paint that runs outwards from a point."""
        transform = f"translate({x:.1f} {y:.1f}) scale(1 {squash:.3f})"
        return self.gradient("radialGradient", f'cx="0" cy="0" r="{r:.1f}" gradientTransform="{transform}"', stops)

    def lit(self, near, far, reach=900):
        """Paint that fades with distance from the key light; a tiled picture is lit evenly."""
        return mix(near, far, 0.5) if self.tile else self.around(*self.light, reach, near, far)

    def add(self, element, blur=0, screen=False):
        """Lays any SVG element on the picture."""
        if self.repeats:
            name = self.define("g", "", element)
            element = "".join(f'<use href="#{name}" x="{x}" y="{y}"/>' for x, y in [(0, 0), *self.repeats])
        effects = (self.blur(blur) if blur else "") + (' style="mix-blend-mode:screen"' if screen else "")
        self.body.append(f"<g{effects}>{element}</g>" if effects else element)

    def blur(self, radius):
        """The attribute that blurs an element."""
        reach = 3 * radius
        name = self.define(
            "filter",
            f'filterUnits="userSpaceOnUse" x="{self.left - reach}" y="{self.top - reach}" '
            f'width="{self.width + 2 * reach}" height="{self.height + 2 * reach}" color-interpolation-filters="sRGB"',
            f'<feGaussianBlur stdDeviation="{radius}"/>',
        )
        return f' filter="url(#{name})"'

    def fill(self, d, paint, op=1, blur=0, screen=False):
        """Fills a shape; `screen` makes it lighten what is already painted."""
        self.add(f'<path d="{d}" fill="{paint}" fill-opacity="{op:.2f}"/>', blur, screen)

    def line(self, d, paint, w, op=1, blur=0):
        """Strokes a shape or a list of points."""
        self.add(
            f'<path d="{d if isinstance(d, str) else trace(d)}" fill="none" stroke="{paint}" stroke-width="{w:.1f}" '
            f'stroke-opacity="{op:.2f}" stroke-linecap="round" stroke-linejoin="round"/>',
            blur,
        )

    def sheet(self, d, paint, rim=None, shadow=0, edge=(0, -2)):
        """One layer of paper: its cast shadow, its lit cut edge, its face."""
        use = '<use href="#%s"' % self.define("path", f'd="{d}"')
        if shadow:
            self.add(f'{use} y="5" fill="{self.dark}" fill-opacity="{shadow}"/>', blur=7)
        if rim:
            self.add(f'{use} x="{edge[0]}" y="{edge[1]}" fill="{rim}"/>')
        self.add(f'{use} fill="{paint}"/>')

    @contextmanager
    def group(self, attributes):
        """Gathers what is painted within into one SVG group."""
        body, repeats = self.body, self.repeats
        self.body, self.repeats = [], []
        yield
        inner, self.body, self.repeats = "\n".join(self.body), body, repeats
        self.add(f"<g {attributes}>{inner}</g>")

    def inside(self, d):
        """Within this, paint lands only on the shape."""
        return self.group('clip-path="url(#%s)"' % self.define("clipPath", "", f'<path d="{d}"/>'))

    def faded(self, paint):
        """Within this, everything takes on the opacity of a white gradient."""
        area = f'x="{self.left - self.width}" y="{self.top}" width="{3 * self.width}" height="{self.height}"'
        mask = self.define("mask", f'maskUnits="userSpaceOnUse" {area}', f'<rect {area} fill="{paint}"/>')
        return self.group(f'mask="url(#{mask})"')

    def piece(self, name, pivot, hidden=False):
        """Within this, paint belongs to one piece of a jointed figure. Pieces nest as their joints do."""
        return self.group(f'id="{name}" data-pivot="{pivot[0]},{pivot[1]}"' + (' display="none"' if hidden else ""))

    def svg(self, attributes=""):
        view = f"{self.left} {self.top} {self.width} {self.height}"
        return "\n".join(
            [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" {attributes}>', "<defs>", *self.defs, "</defs>"]
            + [*self.body, "</svg>"]
        )
