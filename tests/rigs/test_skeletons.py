#!/usr/bin/python3
"""Builds a small rig, and looks at where its parts land."""
import itertools
import json
import random
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))
from resources.skeletons import atlas  # noqa: E402
from resources.skeletons.preview import Puppet  # noqa: E402

SHEET = """<svg xmlns="http://www.w3.org/2000/svg">
  <circle id="red" cx="100" cy="-100" r="8" fill="#f00"/><circle id="blue" cx="100" cy="-100" r="8" fill="#00f"/>
  <rect id="pole" width="1100" height="8"/>
</svg>"""
RIG = """from pathlib import Path
from resources.skeletons import *
DOLL = Rig([Path(__file__).with_name("doll.svg")],
           [Bone("arm", "root", (0, -100)), Bone("forearm", "arm", (60, -100)), Bone("hand", "forearm", (100, -100))],
           [Slot("ball", "hand", {"red": "red", "blue": "blue"})], {"still": Animation(1)})
"""
STILL = 'animations={"a": "still"}'


class Skeletons(unittest.TestCase):
    def setUp(self):
        self.top = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.top / "out"
        self.write("cast/doll.svg", SHEET)
        self.write("cast/doll.py", RIG)

    def write(self, name, text):
        path = self.top / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def build(self, arguments):
        self.write("level/skeletons.py", f'from cast.doll import *\nSKELETONS = [DOLL.skeleton("doll", {arguments})]')
        return subprocess.run([TOOLS / "build-resources", "--sources", self.top / "sources", "--out", self.out],
                              env={"PATH": "/usr/bin", "QUILLMERE_RESOURCE_CACHE": str(self.top / "cache")},
                              capture_output=True, text=True)

    def ball(self, arguments, time=0):
        """The ball's centre in the skeleton's units, y up."""
        result = self.build(arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        canvas = Image.new("RGBA", (600, 600))
        Puppet(self.out, "doll").draw(canvas, np.array([[1, 0, 300], [0, -1, 300], [0, 0, 1]]), "a", time)
        left, top, right, bottom = canvas.getbbox()
        return (left + right) / 2 - 300, 300 - (top + bottom) / 2

    def test_a_part_lands_where_the_level_puts_it(self):
        for arguments, time, expected in (
                (STILL, 0, (100, 100)),
                (f"{STILL}, scale=2, origin=(10, -20), density=0.6", 0, (180, 160)),
                (f"{STILL}, mirror=True, rest=turn('arm', -90)", 0, (0, 200)),
                (f"{STILL}, extra=[Slot('ball', 'hand', mirrored(Part('red', scale=0.5, angle=90, at=(10, 0))))]", 0, (-60, -50)),
                (f"{STILL}, rest=DOLL.reach('arm', 'forearm', 'hand', (30, -160), -1)", 0, (30, 160)),
                ("animations={'a': Animation(4, turn('arm', swell(60)), turn('arm', 30), move('arm', x=5, y=10))},"
                 "scale=2, speed=0.5", 1, (10, -20))):
            with self.subTest(arguments):
                np.testing.assert_allclose(self.ball(arguments, time), expected, atol=1)

    def test_a_changed_sheet_or_rig_is_built_anew(self):
        self.ball(STILL)
        self.write("cast/doll.svg", SHEET.replace('cx="100"', 'cx="40"'))
        np.testing.assert_allclose(self.ball(STILL), (40, 100), atol=1)
        self.write("cast/doll.py", RIG.replace("Animation(1)", "Animation(1, move('arm', x=30))"))
        np.testing.assert_allclose(self.ball(STILL), (70, 100), atol=1)

    def test_a_renamed_slot_keeps_its_keys_and_only_shown_parts_are_packed(self):
        self.build(STILL)
        self.assertNotIn("blue", (self.out / "doll.atlas").read_text().split())
        self.build("animations={'a': Animation(2, cycle('ball', 'blue', None))}, rename={'ball': 'Toy 1'}, hidden=['ball']")
        self.assertIn("blue", (self.out / "doll.atlas").read_text().split())
        file = json.loads((self.out / "doll.json").read_text())
        self.assertEqual(file["slots"], [{"name": "Toy 1", "bone": "hand", "attachment": "red", "color": "ffffff00"}])
        self.assertEqual(file["animations"]["a"]["slots"],
                         {"Toy 1": {"attachment": [{"time": 0, "name": "blue"}, {"time": 1, "name": None}]}})
        self.assertEqual(Puppet(self.out, "doll").seconds("a"), 2)

    def test_a_mistake_stops_the_build_and_is_named(self):
        for arguments, named in ((f"{STILL}, hidden=['bal']", '"bal"'),
                                 (f"{STILL}, extra=[Slot('hat', 'hand', 'cap')]", '"cap"'),
                                 (f"{STILL}, rest=turn('leg', 5)", '"leg"'),
                                 (f"{STILL}, rest=show('ball', 'green')", '"green"'),
                                 (f"{STILL}, density=2, extra=[Slot('pole', 'root', 'pole')]", "do not fit")):
            with self.subTest(arguments):
                result = self.build(arguments)
                self.assertEqual(result.returncode, 1)
                self.assertIn("level/skeletons.py", result.stderr)
                self.assertIn(named, result.stderr)

    def test_packed_pictures_lie_apart_and_fill_the_page(self):
        chance = random.Random(1)
        sizes = {str(i): (chance.randint(5, 250), chance.randint(5, 250)) for i in range(80)}
        (width, height), places = atlas.pack(sizes)
        boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in places.items()]
        self.assertTrue(all(box[2] <= width and box[3] <= height for box in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        self.assertGreater(sum(w * h for w, h in sizes.values()), 0.85 * width * height)


if __name__ == "__main__":
    unittest.main()
