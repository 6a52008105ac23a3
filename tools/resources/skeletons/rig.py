"""A character's bones and slots, and the skeletons that levels derive from them.

Every point is in the space of the character's sheets: the figure stands with the origin between
its feet, y points down, and angles are clockwise degrees.
"""

import math
from dataclasses import dataclass, field, replace

from .motion import Motion, turn


class RigError(ValueError):
    pass


@dataclass(frozen=True)
class Bone:
    name: str
    parent: str
    pivot: tuple


@dataclass(frozen=True)
class Part:
    """An element of a sheet. It is mirrored, scaled and turned about the origin, then moved.

    Parts that differ only in how they are placed share one picture in the atlas.
    """

    id: str
    mirror: bool = False
    scale: float = 1
    angle: float = 0
    at: tuple = (0, 0)
    density: float = 1  # Times the skeleton's; soft things can do with less.


def mirrored(part):
    part = _part(part)
    return replace(part, mirror=not part.mirror, angle=-part.angle, at=(-part.at[0], part.at[1]))


def _part(part):
    return Part(part) if isinstance(part, str) else part


@dataclass(frozen=True)
class Slot:
    """`parts` is a part, None for an empty slot, or {attachment: part}, the first shown at rest.

    A slot with an `outfit` (names, separated by blanks) is only in skeletons that wear one of
    them. An extra slot goes `after` or `before` another, in the place of the one with its name,
    or else in front.
    """

    name: str
    bone: str
    parts: object = None
    outfit: str = ""
    after: str = ""
    before: str = ""

    @property
    def attachments(self):
        parts = self.parts if isinstance(self.parts, dict) else {self.name: self.parts}
        return {name: part and _part(part) for name, part in parts.items()}


@dataclass
class Skeleton:
    """All that goes into one skeleton file. `Rig.skeleton` makes it."""

    name: str
    sheets: list
    bones: list
    slots: list
    animations: dict
    scale: float
    origin: tuple
    density: float
    mirror: bool
    rest: Motion
    hidden: set
    speed: float
    file_names: dict
    later: list

    @property
    def outputs(self):
        pages = [".png", *(f"_page{number}.png" for number, _ in enumerate(self.later, 2))]
        return [self.name + suffix for suffix in (".json", ".atlas", *pages)]

    def at_rest(self, slot):
        steps = self.rest.steps(slot.name)
        return steps[0][1] if steps else next(iter(slot.attachments))

    def used(self, slot):
        """The slot's parts that the setup pose or an animation shows; no others are packed."""
        names = [self.at_rest(slot)]
        for animation in self.animations.values():
            names += [name for _, name in animation.motion.steps(slot.name)]
        attachments = slot.attachments
        _require(f"{slot.name} attachment", names, {None, *attachments})
        return {name: attachments[name] for name in names if attachments.get(name)}


@dataclass
class Rig:
    """`bones` come parents first, below the given "root"; `slots` come back to front."""

    sheets: list
    bones: list
    slots: list
    animations: dict = field(default_factory=dict)

    def pivot(self, bone):
        return next(b.pivot for b in self.bones if b.name == bone)

    def reach(self, upper, lower, end, target, bend=1):
        """Turns two bones so that the pivot of `end` lies at `target`; `bend` is 1 or -1."""
        a, b, c = (complex(*self.pivot(name)) for name in (upper, lower, end))
        first, second, wanted = b - a, c - b, complex(*target) - a
        cosine = (abs(wanted) ** 2 - abs(first) ** 2 - abs(second) ** 2) / (2 * abs(first * second))
        joint = bend * math.acos(max(-1, min(1, cosine)))
        bent = abs(first) + abs(second) * complex(math.cos(joint), math.sin(joint))
        return (turn(upper, _degrees(wanted / (bent * first)))
                + turn(lower, math.degrees(joint) - _degrees(second / first)))

    def skeleton(self, name, *, animations, outfit="", scale=1, origin=(0, 0), density=1,
                 mirror=False, rest=Motion(), sheets=(), bones=(), extra=(), drop=(), rename=None,
                 hidden=(), later=(), speed=1):
        """Derives the skeleton file `name`.

        animations  {name in the file: an Animation, or the name of one of the rig's}
        scale       skeleton units to a sheet unit
        origin      the point of the sheet that the scene's position refers to
        density     pixels to a skeleton unit: the largest scale at which a scene shows it
        rest        a motion whose start is the setup pose; animations add to it
        sheets, bones, extra  more sheets, bones and slots
        drop, hidden          slots left out, and slots with alpha 0
        later       groups of slots, each with a page of its own that the game reads only once it shows
        rename      {slot: name in the file}; everything else here uses the rig's names
        speed       the time scale at which the scenes play it, which the file makes up for
        """
        worn = set(outfit.split())
        slots = [s for s in self.slots if not s.outfit or worn & set(s.outfit.split())]
        for slot in extra:
            _insert(slots, slot)
        all_bones = [*self.bones, *bones]
        chosen = {key: self.animations[a] if isinstance(a, str) else a
                  for key, a in animations.items()}
        motion = sum((a.motion for a in chosen.values()), rest)
        _require("slot", [*drop, *hidden, *sum(later, []), *(rename or ()), *motion.targets("show", "alpha")],
                 {s.name for s in (*self.slots, *extra)})
        _require("bone", [*(s.bone for s in slots), *(b.parent for b in all_bones),
                          *motion.targets("angle", "x", "wider")],
                 {"root", *(b.name for b in all_bones)})
        slots = [s for s in slots if s.name not in drop]
        file_names = {s.name: (rename or {}).get(s.name, s.name) for s in slots}
        if len(set(file_names.values())) != len(slots):
            raise RigError(f"{name} has two slots of one name")
        return Skeleton(name, [*self.sheets, *sheets], all_bones, slots, chosen,
                        scale, origin, density, mirror, rest, set(hidden), speed, file_names, list(later))


def _degrees(direction):
    return math.degrees(math.atan2(direction.imag, direction.real))


def _require(kind, names, known):
    for name in names:
        if name not in known:
            raise RigError(f'there is no {kind} "{name}"')


def _insert(slots, slot):
    names = [s.name for s in slots]
    neighbour = slot.after or slot.before
    if neighbour:
        _require("slot", [neighbour], names)
        slots.insert(names.index(neighbour) + bool(slot.after), slot)
        slots[:] = [s for s in slots if s is slot or s.name != slot.name]
    elif slot.name in names:
        slots[names.index(slot.name)] = slot
    else:
        slots.append(slot)
