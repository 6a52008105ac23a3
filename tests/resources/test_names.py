#!/usr/bin/python3
"""The names in the game's code and the built resources must match, both ways."""
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILT = ROOT / "build" / "Resources"
GAME_FOLDERS = ("app", "bridges", "shell", "toolkit", "levels")
WRITTEN_BY_THE_GAME = {"VornSS5.png"}


def names_in_code():
    """Each with an expression for the files that it can stand for."""
    sources = (path for folder in GAME_FOLDERS for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp"))
    names = {name for path in sources
             for name in re.findall(r'"([^"\n]+\.(?:png|mp3|plist|json|atlas|ttf))"', path.read_text())}
    return {name: re.compile(re.escape(name).replace("%d", r"\d+")) for name in names - WRITTEN_BY_THE_GAME}


def names_in_resources(files):
    """The pictures that atlases and particle files ask for."""
    return {name for file in files if file.endswith((".atlas", ".plist"))
            for name in re.findall(r"[^<>\n]+\.png", (BUILT / file).read_text())}


class Names(unittest.TestCase):
    def setUp(self):
        self.built = {path.name for path in BUILT.iterdir() if not path.name.startswith(".")}
        self.in_code = names_in_code()
        self.in_resources = names_in_resources(self.built)

    def test_every_name_is_built(self):
        missing = [name for name, pattern in self.in_code.items() if not any(map(pattern.fullmatch, self.built))]
        self.assertEqual(missing + list(self.in_resources - self.built), [])

    def test_every_resource_is_asked_for(self):
        unused = [file for file in self.built - self.in_resources
                  if not any(pattern.fullmatch(file) for pattern in self.in_code.values())]
        self.assertEqual(sorted(unused), [])


if __name__ == "__main__":
    unittest.main()
