#!/usr/bin/python3
"""Runs the resource build on small trees of sources."""
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
from resources import mastering, synth  # noqa: E402

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
RECIPES = "from resources.recipes import *\n"
EMITTERS = "from resources.emitters import *\n"


def sheet(*parts, root=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {root}><style>@import "../palette.css";</style>{"".join(parts)}</svg>'


def picture(name, body=""):
    return f'<svg id="{name}" x="50" y="70" width="8" height="8">{body}</svg>'


def square(attributes=""):
    return f'<rect width="8" height="8" {attributes}/>'


def paint(name, colour):
    return f'<linearGradient id="{name}"><stop stop-color="{colour}"/></linearGradient>'


class ResourceBuild(unittest.TestCase):
    def setUp(self):
        self.top = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.top / "out"
        self.write({"palette.css": ".red { fill: url(#paint) }", "palette.svg": sheet(paint("paint", "#f00"))})

    def write(self, files):
        for name, text in files.items():
            path = self.top / "sources" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def run_build(self, *folders):
        command = [TOOLS / "build-resources", "-j2", "--sources", self.top / "sources", "--out", self.out, *folders]
        environment = os.environ | {"QUILLMERE_RESOURCE_CACHE": str(self.top / "cache")}
        return subprocess.run(command, capture_output=True, text=True, env=environment)

    def build(self, *folders):
        """Returns the names of the files that the build wrote."""
        for path in self.out.glob("*"):
            os.utime(path, (0, 0))
        result = self.run_build(*folders)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.name for path in self.out.iterdir() if path.stat().st_mtime > 0}

    def test_ids_and_styles_mean_what_they_do_in_their_own_sheet(self):
        self.write({
            "a/one.svg": sheet(
                "<style>.own { fill: url(#paint) } .box .red { fill: #0f0 }</style>", paint("paint", "#0f0"),
                picture("own id.png", square('id="tile" fill="url(#paint)"')),
                picture("palette class.png", square('class="red"')),
                picture("descendant.png", '<g class="box">' + square('class="red"') + "</g>"),
                picture("inherited.png", square('id="plain"')),
                picture("whole picture.png", '<use href="#own id.png"/>'),
                picture("other sheet.png", '<use href="../b/two.svg#tile"/>'),
                picture("clear.png"), root='fill="#00f"'),
            "b/two.svg": sheet(
                "<style>.own { fill: url(#paint) }</style>", square('id="tile" class="own"'),
                picture("other defaults.png", '<use href="../a/one.svg#plain"/>')),
            "a/pictures.py": f"""SHEET = "one.svg"\ndef pictures(): yield "generated.png", 8, 8, '{square('class="own"')}'""",
        })
        self.build()
        # Three channels show that an opaque picture has no alpha.
        for name, colour in {"own id": GREEN, "palette class": RED, "descendant": GREEN, "inherited": BLUE,
                             "whole picture": GREEN, "other sheet": RED, "other defaults": BLUE, "generated": GREEN,
                             "clear": (0, 0, 0, 0)}.items():
            with self.subTest(name), Image.open(self.out / f"{name}.png") as image:
                self.assertEqual(image.getcolors(), [(64, colour)])

    def test_an_edit_rebuilds_just_what_depends_on_it(self):
        def sources(colour, pitch, heading=""):
            self.write({
                "a/one.svg": sheet(picture("a.png", square(f'id="tile" fill="{colour}"')), picture("b.png", square('class="red"'))),
                "b/two.svg": sheet(picture("c.png", '<use href="../a/one.svg#tile"/>')),
                "b/sounds.py": f"{RECIPES}{heading}PITCH = {pitch}\ndef ding(): return bell(PITCH)\n"
                               "SOUNDS = [effect('a.mp3', lambda: ding()), effect('b.mp3', lambda: pop())]",
            })

        sources("red", 500)
        self.assertEqual(len(self.build()), 5)
        self.assertEqual(self.build(), set())
        sources("blue", 500, heading="# Moves every line down.\n")
        self.assertEqual(self.build(), {"a.png", "c.png"})
        sources("blue", 600)
        self.assertEqual(self.build(), {"a.mp3"})
        self.write({"palette.svg": sheet(paint("paint", "#00f"))})
        self.assertEqual(self.build(), {"b.png"})
        (self.out / "c.png").unlink()
        self.assertEqual(self.build(), {"c.png"})

    def test_only_a_full_build_removes_stale_files_and_only_its_own(self):
        self.write({"a/one.svg": sheet(picture("old.png")), "b/two.svg": sheet(picture("kept.png"))})
        self.build()
        (self.out / "notes.txt").touch()
        self.write({"a/one.svg": sheet(picture("new.png"))})
        self.build("a")
        self.assertEqual(set(os.listdir(self.out)), {"old.png", "new.png", "kept.png", "notes.txt"})
        self.build()
        self.assertEqual(set(os.listdir(self.out)), {"new.png", "kept.png", "notes.txt"})

    def test_a_bad_source_stops_the_build_with_its_name(self):
        self.write({"a/good.svg": sheet(picture("taken.png"))})
        for name, text, complaint in [
            ("bad.svg", "<svg><g></svg>", "mismatched tag"),
            ("bad.svg", sheet(picture("x.png", '<use href="#gone"/>')), "#gone"),
            ("bad.svg", sheet(picture("x.png", '<use href="gone.svg#tile"/>')), "gone.svg"),
            ("bad.svg", sheet(picture("x.png", square('style="fill: url(#gone)"'))), "#gone"),
            ("bad.svg", sheet(picture("x.png", square('class="red mauve"'))), "mauve"),
            ("bad.svg", sheet('<svg id="x.png" width="8"/>'), "height"),
            ("bad.svg", sheet(picture("taken.png")), "good.svg"),
            ("bad.svg", sheet(picture("../x.png")), "plain file name"),
            ("particles.py", EMITTERS + "PARTICLES = {'x.plist': burst('comet')}", "particle_comet.png"),
            ("sounds.py", RECIPES + "SOUNDS = [effect('x.mp3', lambda: kazoo())]", "line 2"),
            ("voices.tsv", "x.mp3\tnobody\t-\tHello.", "nobody"),
        ]:
            with self.subTest(complaint):
                self.write({f"b/{name}": text})
                result = self.run_build()
                (self.top / "sources/b" / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"b/{name}", result.stderr)
                self.assertIn(complaint, result.stderr)

    def test_sounds_are_level_unclipped_seamless_fitted_and_repeatable(self):
        self.write({
            "a/sounds.py": RECIPES + """SOUNDS = [
                effect('faint.mp3', lambda: 0.001 * rub(1)), effect('loud.mp3', lambda: 50 * play(HARP, 'C5 G5')),
                effect('click.mp3', tick, +20), loop('hum.mp3', 0.5, lambda s: np.roll(tone(s, 400), 27))]""",
            "a/voices.tsv": "".join(f"{who}{seconds}.mp3\t{who}\t{seconds}\tI have to use my magical powers to do something.\n"
                                    for who in ("vuvo", "zuvu") for seconds in (3.0, 3.4)),
        })
        self.build()
        sounds = {path.stem: mastering.decode(path)[:, 0] for path in self.out.iterdir()}
        self.assertAlmostEqual(mastering.loudness(sounds["faint"]), mastering.loudness(sounds["loud"]), delta=1)
        self.assertLess(max(np.abs(sound).max() for sound in sounds.values()), 10 ** (-1 / 20))
        hum = sounds["hum"]
        self.assertEqual(len(hum), synth.samples(0.5))
        self.assertLess(abs(hum[0] - hum[-1]), 0.2 * hum.max())
        for name in "vuvo3.0", "vuvo3.4", "zuvu3.0", "zuvu3.4":
            self.assertAlmostEqual(len(sounds[name]) / synth.RATE, float(name[4:]), delta=0.15, msg=name)

        first = {path: path.read_bytes() for path in self.out.iterdir()}
        shutil.rmtree(self.out)
        shutil.rmtree(self.top / "cache")
        self.build()
        self.assertEqual([path.name for path in first if path.read_bytes() != first[path]], [])

    def test_a_stream_ends_where_it_is_aimed(self):
        self.write({"a/particles.py": EMITTERS + "PARTICLES = {'x.plist': stream('#ffffff', (-55, -225))}"})
        self.build("a")
        keys = plistlib.loads((self.out / "x.plist").read_bytes())
        life = keys["particleLifespan"]
        end = (keys["speed"] * np.exp(1j * np.radians(keys["angle"])) * life
               + complex(keys["gravityx"], keys["gravityy"]) * life**2 / 2)
        self.assertAlmostEqual(end, complex(-55, -225), delta=1)


if __name__ == "__main__":
    unittest.main()
