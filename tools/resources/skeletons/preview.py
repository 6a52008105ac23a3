"""Draws frames of a skeleton, one row for each animation, without building the game.

    tools/preview-skeleton Resources/fairy/skeletons.py Fairy_Convert_View out.png \\
        --animations Sad Happy --frames 4 --at 434,45 --hide 'Fly*' --marks 494,533 505,483
"""

import argparse
import json
import math
import tempfile
from fnmatch import fnmatchcase
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from . import export, load

SCREEN = (768, 1024)


def _matrix(x=0, y=0, rotation=0, scaleX=1, scaleY=1, **_):
    cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    return np.array([[cos * scaleX, -sin * scaleY, x], [sin * scaleX, cos * scaleY, y], [0, 0, 1]])


def _between(keys, time, value, default):
    return np.interp(time, [k["time"] for k in keys], [value(k) for k in keys]) if keys else default


class Puppet:
    """Poses a written skeleton file. It knows only the straight keys that the build writes."""

    def __init__(self, directory, name):
        self.file = json.loads(Path(directory, name + ".json").read_text())
        self.pages, self.regions = [], {}
        for text in Path(directory, name + ".atlas").read_text().split("\n\n"):
            lines = text.splitlines()
            self.pages.append(Image.open(Path(directory, lines[0])).convert("RGBA"))
            for i in range(5, len(lines), 7):
                (x, y), (w, h) = (map(int, line.split(":")[1].split(",")) for line in lines[i + 2:i + 4])
                self.regions[lines[i]] = self.pages[-1].crop((x, y, x + w, y + h))
        self.alphas = {s["name"]: int(s.get("color", "ff")[-2:], 16) / 255 for s in self.file["slots"]}

    def set_alpha(self, patterns, alpha):
        for pattern in patterns:
            names = [name for name in self.alphas if fnmatchcase(name, pattern)]
            if not names:
                raise SystemExit(f'no slot matches "{pattern}"')
            self.alphas.update(dict.fromkeys(names, alpha))

    def seconds(self, animation):
        bones = self.file["animations"][animation]["bones"]
        return max(keys[-1]["time"] for timelines in bones.values() for keys in timelines.values())

    def draw(self, canvas, place, animation, time):
        """`place` takes the skeleton's units to the canvas's pixels."""
        tracks = self.file["animations"][animation]
        world = {None: place}
        for bone in self.file["bones"]:
            def keyed(timeline, key, default):
                keys = tracks["bones"].get(bone["name"], {}).get(timeline)
                return _between(keys, time, lambda k: k[key], default)

            world[bone["name"]] = world[bone.get("parent")] @ _matrix(
                bone["x"] + keyed("translate", "x", 0), bone["y"] + keyed("translate", "y", 0),
                bone["rotation"] + keyed("rotate", "angle", 0),
                bone["scaleX"] * keyed("scale", "x", 1), bone["scaleY"] * keyed("scale", "y", 1))
        for slot in self.file["slots"]:
            timelines = tracks["slots"].get(slot["name"], {})
            name = ([slot.get("attachment")]
                    + [k["name"] for k in timelines.get("attachment", ()) if k["time"] <= time])[-1]
            alpha = _between(timelines.get("color"), time, lambda k: int(k["color"][6:], 16) / 255,
                             self.alphas[slot["name"]])
            if name and alpha:
                attachment = self.file["skins"][0]["attachments"][slot["name"]][name]
                self._paste(canvas, world[slot["bone"]], attachment, alpha)

    def _paste(self, canvas, bone, attachment, alpha):
        picture = self.regions[attachment["path"]]
        w, h = attachment["width"], attachment["height"]
        matrix = bone @ _matrix(**attachment) @ _matrix(-w / 2, h / 2, 0, w / picture.width,
                                                        -h / picture.height)
        if abs(np.linalg.det(matrix)) < 1e-6:
            return
        corners = matrix @ np.array([[0, picture.width] * 2, [0, 0] + [picture.height] * 2, [1] * 4])
        left, top = (max(0, int(v)) for v in corners.min(axis=1)[:2])
        right, bottom = (int(v) + 2 for v in corners.max(axis=1)[:2])
        if right > left and bottom > top:
            inverse = np.linalg.inv(_matrix(-left, -top) @ matrix)
            layer = picture.transform((right - left, bottom - top), Image.AFFINE,
                                      tuple(inverse[:2].flat), Image.BILINEAR)
            layer.putalpha(layer.getchannel("A").point(lambda a: round(a * alpha)))
            canvas.alpha_composite(layer, (left, top))


def _point(text):
    numbers = [float(n) for n in text.split(",")]
    return numbers[0], numbers[-1]


def _arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("name")
    parser.add_argument("out")
    parser.add_argument("--animations", nargs="+", help="all, if left out")
    parser.add_argument("--frames", type=int, default=1, help="with 1, all go in one row")
    parser.add_argument("--at", type=_point, default=(384, 60), help="the scene's position, y up")
    parser.add_argument("--scale", type=_point, default=(1, 1), help="S or X,Y, as --scale=-1,1")
    parser.add_argument("--hide", nargs="+", default=[], help="slots; * stands for anything")
    parser.add_argument("--show", nargs="+", default=[], help="slots, after --hide")
    parser.add_argument("--marks", nargs="+", type=_point, default=[], help="scene points")
    parser.add_argument("--crop", nargs=2, type=_point, default=[(0, 0), SCREEN],
                        help="the lower left and upper right scene points to show")
    parser.add_argument("--zoom", type=float, default=1)
    return parser.parse_args()


def main():
    options = _arguments()
    skeleton = {s.name: s for s in load(options.source)}[options.name]
    with tempfile.TemporaryDirectory() as directory:
        export.write(skeleton, directory)
        puppet = Puppet(directory, options.name)
    puppet.set_alpha(options.hide, 0)
    puppet.set_alpha(options.show, 1)

    (left, bottom), (right, top) = options.crop
    zoom = max(1, options.zoom)
    view = _matrix(-left * zoom, top * zoom, 0, zoom, -zoom)
    cell = (round((right - left) * options.zoom), round((top - bottom) * options.zoom))
    shots = [(name, puppet.seconds(name) * i / options.frames)
             for name in options.animations or skeleton.animations for i in range(options.frames)]
    columns = options.frames if options.frames > 1 else len(shots)
    sheet = Image.new("RGB", (cell[0] * columns, cell[1] * len(shots) // columns))
    for i, (name, time) in enumerate(shots):
        frame = Image.new("RGBA", (round((right - left) * zoom), round((top - bottom) * zoom)),
                          ("#dcecf2", "#e6f2e4")[i % 2])
        puppet.draw(frame, view @ _matrix(*options.at, 0, *options.scale), name, time)
        for mark in options.marks:
            x, y, _ = view @ (*mark, 1)
            ImageDraw.Draw(frame).ellipse((x - 6, y - 6, x + 6, y + 6), outline="blue", width=2)
        frame = frame.convert("RGB").resize(cell, Image.LANCZOS)
        ImageDraw.Draw(frame).text((4, 4), f"{name} {time:.2f}", fill="black")
        sheet.paste(frame, (i % columns * cell[0], i // columns * cell[1]))
    sheet.save(options.out)
    print(f"{options.name}: {len(puppet.alphas)} slots, pages", *("%d x %d" % page.size for page in puppet.pages))
