"""Runs tools/build-assets on small projects of its own."""

import json
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" {attributes}>{body}</svg>'


def sheet(color):
    return svg(f'<defs><rect id="shape" width="5" height="5" fill="{color}"/></defs>'
               '<g id="Uses" data-also="Alias"><use href="#shape"/></g>'
               '<g id="Dot" data-colors="red blue"><circle r="5" fill="currentColor"/></g>')


class BuildAssetsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "build" / "assets"
        (self.root / "tools").mkdir()
        shutil.copy(PROJECT / "tools" / "build-assets", self.root / "tools")
        self.write("Theme/Paints.shared", svg(""))

    def write(self, path, text):
        file = self.root / "assets" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def build(self):
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run([self.root / "tools" / "build-assets"], env=environment, capture_output=True, text=True)

    def test_picture_carries_its_densities_pivot_and_border(self):
        self.write("A.svg", svg("", 'data-density="3" data-pivot="0 1" data-border="1 2 3 4"'))
        self.build()
        self.assertEqual(struct.unpack(">II", (self.output / "A.png").read_bytes()[16:24]), (30, 60))
        self.assertEqual(json.loads((self.output / "A.sprite").read_text()),
                         {"density": 3, "smaller": [2.25, 1.5, 1.125], "pivot": [0, 1], "border": [1, 2, 3, 4]})

    def test_smaller_versions_average_the_drawn_one_and_are_trimmed_on_their_own(self):
        self.write("A.svg", svg('<rect width="10" height="10" fill="#f00"/><rect y="10" width="10" height="10" fill="#00f"/>'))
        self.build()

        def cutout(name):
            data = (self.output / name).read_bytes()
            return struct.unpack("=10i", data[:40]), data[40:]

        (width, height, *_), texels = cutout("A.cutout")
        self.assertEqual((width, height), (20, 40))
        head, texels = cutout("A@1.cutout")
        self.assertEqual(head[:2], (10, 20))
        self.assertEqual(len(texels), 4 * head[8] * head[9])
        self.assertEqual(texels[:4], bytes([255, 0, 0, 255]))
        self.assertEqual(texels[-4:], bytes([0, 0, 255, 255]))
        self.assertEqual(cutout("A@0.75.cutout")[0][:2], (8, 15))
        self.assertEqual(cutout("A@1.5.cutout")[0][:2], (15, 30))

    def test_sheet_follows_its_source_and_redraws_only_what_changed(self):
        def stamps():
            return {file.stem: file.stat().st_mtime_ns for file in self.output.glob("S/*.png")}

        self.write("S.sheet.svg", sheet("red"))
        self.build()
        before = stamps()
        self.assertEqual(set(before), {"Uses", "Alias", "Dot1", "Dot2"})
        self.write("S.sheet.svg", sheet("green"))
        self.build()
        self.assertEqual({name for name, stamp in stamps().items() if stamp != before[name]}, {"Uses", "Alias"})
        (self.root / "assets" / "S.sheet.svg").unlink()
        self.build()
        self.assertEqual(stamps(), {})

    def test_broken_source_fails_every_build_until_it_is_mended(self):
        self.write("A.svg", svg("<g>"))
        for _ in range(2):
            result = self.build()
            self.assertEqual(result.returncode, 1)
            self.assertIn("A.png", result.stderr)
        self.write("A.svg", svg(""))
        self.assertEqual(self.build().returncode, 0)


if __name__ == "__main__":
    unittest.main()
