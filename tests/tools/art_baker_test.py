"""The art baker, run on tiny drawings."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path += [str(ROOT / "tools" / "bake"), str(ROOT / "content" / "art")]

import art_jobs
import paint

FIGURE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40" data-unit="10" data-origin="20,40" fill="red">
  <g id="body" data-pivot="20,30">
    <rect x="10" y="10" width="10" height="10"/>
    <g id="arm" data-pivot="30,10" display="none"><rect x="30" y="10" width="5" height="5"/></g>
    <rect x="10" y="20" width="10" height="10"/>
  </g>
</svg>"""


class ArtBakerTest(unittest.TestCase):
    def bake(self, svg):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        art_jobs.bake_svg(self.folder, "test", svg)
        indexes = art_jobs.indexes({f"art/{path.name}": path for path in (self.folder / "art").iterdir()})
        return json.loads(indexes["art/pictures.json"]), json.loads(indexes["art/figures.json"])

    def pixels(self, picture):
        return np.array(Image.open(self.folder / picture["file"]).convert("RGBA")).astype(int)

    def test_a_figure_keeps_its_drawing_order_its_places_and_its_hidden_pieces(self):
        pictures, figures = self.bake(FIGURE)
        self.assertEqual([layer["piece"] for layer in figures["test"]["layers"]], [0, 1, 0])
        self.assertEqual(figures["test"]["pieces"][1], {"name": "arm", "parent": 0, "pivot": [1, 3], "hidden": True})
        self.assertEqual(pictures["test.1"]["rect"], [0.8, 2.3, 1.7, 3.2])
        self.assertEqual(list(self.pixels(pictures["test.1"])[4, 4]), [255, 0, 0, 255])
        self.assertEqual(list(self.pixels(pictures["test.1"])[4, 1]), [255, 0, 0, 0], "the edge would fringe")

    def test_a_tiled_plane_joins_up_and_its_cover_misses_nothing(self):
        paint.rng.seed(1)
        stage = paint.Stage((0, 0, 640, 300), (0, 0), "#000000", tile="x")
        stage.fill(paint.below(paint.ridge(stage, 200, 30, 300), 300) + paint.disc(0, 70, 50), "#336699")
        picture = self.bake(stage.svg('data-unit="64" data-tile="x"'))[0]["test"]
        alpha = self.pixels(picture)[..., 3]
        self.assertLess(abs(alpha[:, 0] - alpha[:, -1]).sum(), 2 * 255)

        drawn = np.zeros_like(alpha)
        for x0, y0, x1, y1, opaque in picture["cover"]:
            drawn[y0:y1, x0:x1] += 1
            self.assertTrue(not opaque or alpha[y0:y1, x0:x1].min() == 255)
        self.assertTrue(drawn.max() == 1 and drawn[alpha > 0].all())
        self.assertLess(drawn.mean(), 0.7)

    def test_a_script_that_reads_a_drawing_is_baked_again_when_the_drawing_changes(self):
        inputs = {job.name: job.inputs for job in art_jobs.jobs()}
        self.assertIn(art_jobs.ART / "cast/tamino.svg", inputs["art/ui/party.py"])
        self.assertLess(sum(art_jobs.ART / "cast/tamino.svg" in each for each in inputs.values()), len(inputs) / 4)


if __name__ == "__main__":
    unittest.main()
