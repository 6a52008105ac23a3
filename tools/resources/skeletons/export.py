"""Writes a skeleton's files, in which y points up and angles run counter-clockwise."""
import cmath
import json
import math
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from ..sheets import save_png
from . import atlas
from .motion import BONE_CHANNELS
from .parts import PartSheets

SAMPLES_A_SECOND = 60


def write(skeleton, directory):
    sheets = PartSheets(skeleton.sheets)
    used = {slot.name: skeleton.used(slot) for slot in skeleton.slots}
    scales = {}
    for part in (part for attachments in used.values() for part in attachments.values()):
        scale = skeleton.scale * skeleton.density * part.scale * part.density
        scales[part.id] = max(scale, scales.get(part.id, 0))
    with ThreadPoolExecutor(3) as pool:
        drawn = dict(zip(scales, pool.map(sheets.draw, scales, scales.values())))

    pivots = {"root": skeleton.origin, **{bone.name: bone.pivot for bone in skeleton.bones}}
    skin = {skeleton.file_names[slot.name]: {
                name: _attachment(part, *drawn[part.id], scales[part.id], pivots[slot.bone],
                                  skeleton.scale)
                for name, part in used[slot.name].items()}
            for slot in skeleton.slots if used[slot.name]}
    document = {
        "skeleton": {},
        "bones": _bones(skeleton, pivots),
        "slots": [_slot(skeleton, slot) for slot in skeleton.slots],
        "skins": [{"name": "default", "attachments": skin}],
        "animations": {name: _animation(skeleton, a) for name, a in skeleton.animations.items()},
    }
    json_name, atlas_name, *page_names = skeleton.outputs
    Path(directory, json_name).write_text(json.dumps(document, separators=(",", ":")))

    groups = [used.keys() - sum(skeleton.later, []), *skeleton.later]
    texts, left = [], set(drawn)
    for page_name, group in zip(page_names, groups):
        ids = left & {part.id for slot in group for part in used[slot].values()}
        left -= ids
        page, text = atlas.make(page_name, {name: drawn[name][0] for name in sorted(ids)})
        save_png(page, Path(directory, page_name))
        texts.append(text)
    Path(directory, atlas_name).write_text("\n".join(texts))


def _number(value):
    return round(value, 3) + 0.0  # The sum turns -0.0 into 0.0.


def _numbers(**values):
    return {key: _number(value) for key, value in values.items()}


def _attachment(part, picture, centre, pixels_a_unit, pivot, scale):
    side = -1 if part.mirror else 1
    placed = complex(side * centre[0], centre[1]) * cmath.rect(part.scale, math.radians(part.angle))
    offset = (placed + complex(*part.at) - complex(*pivot)) * scale
    unit = scale * part.scale / pixels_a_unit
    return {"path": part.id,
            **_numbers(x=offset.real, y=-offset.imag, rotation=-part.angle, scaleX=side, scaleY=1,
                       width=picture.width * unit, height=picture.height * unit)}


def _bones(skeleton, pivots):
    def bone(name, parent):
        angle, x, y, wider, taller = (skeleton.rest.total(c, name, 0) for c in BONE_CHANNELS)
        above = pivots[parent or name]
        side = -1 if skeleton.mirror and not parent else 1
        return {"name": name, **({"parent": parent} if parent else {}),
                **_numbers(x=(pivots[name][0] - above[0] + x) * skeleton.scale,
                           y=-(pivots[name][1] - above[1] + y) * skeleton.scale,
                           rotation=-angle, scaleX=side * (1 + wider), scaleY=1 + taller)}

    return [bone("root", None)] + [bone(b.name, b.parent) for b in skeleton.bones]


def _slot(skeleton, slot):
    entry = {"name": skeleton.file_names[slot.name], "bone": slot.bone}
    if slot.attachments.get(skeleton.at_rest(slot)):
        entry["attachment"] = skeleton.at_rest(slot)
    if slot.name in skeleton.hidden:
        entry["color"] = "ffffff00"
    return entry


def _animation(skeleton, animation):
    motion, scale = animation.motion, skeleton.scale
    seconds = animation.seconds * skeleton.speed
    count = max(2, round(animation.seconds * SAMPLES_A_SECOND))

    def timeline(tolerance, values):
        samples = [values(i / count) for i in range(count + 1)]
        return [{"time": round(seconds * i / count, 4), **_numbers(**samples[i])}
                for i in _corners(samples, 0, count, tolerance) + [count]]

    bones, slots = {}, {}
    for bone in motion.targets("angle"):
        bones.setdefault(bone, {})["rotate"] = timeline(
            0.04, lambda t: {"angle": -motion.total("angle", bone, t)})
    for bone in motion.targets("x"):
        bones.setdefault(bone, {})["translate"] = timeline(
            0.08, lambda t: {"x": motion.total("x", bone, t) * scale,
                             "y": -motion.total("y", bone, t) * scale})
    for bone in motion.targets("wider"):
        bones.setdefault(bone, {})["scale"] = timeline(
            0.002, lambda t: {"x": 1 + motion.total("wider", bone, t),
                              "y": 1 + motion.total("taller", bone, t)})
    for slot in skeleton.slots:
        timelines = {}
        if motion.steps(slot.name):
            timelines["attachment"] = [
                {"time": round(seconds * t, 4), "name": name if slot.attachments.get(name) else None}
                for t, name in motion.steps(slot.name)]
        if slot.name in motion.targets("alpha"):
            alphas = timeline(0.01, lambda t: {"a": motion.total("alpha", slot.name, t)})
            timelines["color"] = [
                {"time": key["time"], "color": "ffffff%02x" % round(255 * min(1, max(0, key["a"])))}
                for key in alphas]
        if timelines:
            slots[skeleton.file_names[slot.name]] = timelines
    # An animation is as long as its last key, and attachment keys alone would end too soon.
    bones = bones or {"root": {"rotate": timeline(1, lambda t: {"angle": 0})}}
    return {"bones": bones, "slots": slots}


def _corners(samples, first, last, tolerance):
    """The samples from `first` to before `last` that straight lines need to stay in tolerance."""

    def error(i):
        u = (i - first) / (last - first)
        return max(abs(start + (samples[last][key] - start) * u - samples[i][key])
                   for key, start in samples[first].items())

    worst = max(range(first + 1, last), key=error, default=None)
    if worst is None or error(worst) <= tolerance:
        return [first]
    return _corners(samples, first, worst, tolerance) + _corners(samples, worst, last, tolerance)
