"""The build that Zuvu, the waiter and the mother share: bones, limbs and everyday movements.

All three look to the left on their sheets, so the left arm is the one towards whoever they face.
"""
from pathlib import Path

from resources.skeletons import *

SIDES = {"left": -1, "right": 1}
STRIDE = 51  # Between the shoes, which both point the way the figure looks.


def sheet(name):
    return Path(__file__).with_name(name + ".svg")


def _limb_bones(side, sign):
    return [Bone(f"thigh_{side}", "hips", (25.5 * sign, -226)),
            Bone(f"shin_{side}", f"thigh_{side}", (25.5 * sign, -128)),
            Bone(f"foot_{side}", f"shin_{side}", (25.5 * sign, -32)),
            Bone(f"arm_{side}", "chest", (54 * sign, -374)),
            Bone(f"forearm_{side}", f"arm_{side}", (54 * sign, -304)),
            Bone(f"hand_{side}", f"forearm_{side}", (54 * sign, -240)),
            Bone(f"grip_{side}", f"hand_{side}", (54 * sign, -222))]


BONES = [Bone("body", "root", (0, 0)), Bone("hips", "body", (0, -226)),
         Bone("chest", "hips", (0, -246)), Bone("head", "chest", (0, -418)),
         Bone("brow_left", "head", (-50, -532)), Bone("brow_right", "head", (16, -532)),
         *_limb_bones("left", -1), *_limb_bones("right", 1)]
_FRAME = Rig([], BONES, [])


def _on(side, part):
    return mirrored(part) if side == "left" else part


def leg_slots(thigh, shin, shoe, outfit=""):
    slots = []
    for side in SIDES:
        slots.append(Slot(f"shoe_{side}", f"foot_{side}",
                          Part(shoe, at=(-STRIDE if side == "left" else 0, 0)), outfit))
        slots += [Slot(f"{limb}_{side}", f"{limb}_{side}", _on(side, part), outfit)
                  for limb, part in (("thigh", thigh), ("shin", shin)) if part]
    return slots


def arm_slots(sleeves, held):
    """`sleeves` is {outfit: the prefix of its arm parts}, `held` {side: what that hand can hold}."""
    slots = []
    for side in SIDES:
        for limb in ("arm", "forearm"):
            slots += [Slot(f"{limb}_{side}", f"{limb}_{side}", _on(side, f"{prefix}_{limb}"), outfit)
                      for outfit, prefix in sleeves.items()]
        things = {name: _on(side, part) for name, part in held.get(side, {}).items()}
        slots += [Slot(f"held_{side}", f"grip_{side}", {"nothing": None, **things}),
                  Slot(f"hand_{side}", f"hand_{side}",
                       {shape: _on(side, f"hand_{shape}") for shape in ("relaxed", "open", "fist")})]
    return slots


def hang(side, out=11):
    sign = SIDES[side]
    return turn(f"arm_{side}", -sign * out) + turn(f"forearm_{side}", sign * 7)


def reach(side, wrist, hand="relaxed", flex=0, elbow=1):
    """Puts a wrist at a point. `elbow` 1 bends the forearm in across the body, -1 out and up."""
    return (_FRAME.reach(f"arm_{side}", f"forearm_{side}", f"hand_{side}", wrist, SIDES[side] * elbow)
            + turn(f"hand_{side}", flex) + show(f"hand_{side}", hand))


def holding(side, arm, thing=None, tilt=0):
    """The pose `arm`, with whatever is in its hand standing `tilt` from upright."""
    turned = sum(arm.total("angle", f"{bone}_{side}", 0) for bone in ("arm", "forearm", "hand"))
    return arm + turn(f"grip_{side}", tilt - turned) + show(f"held_{side}", thing)


def brows(slant=0, lift=0):
    """A positive slant is worried, a negative one cross."""
    return (turn("brow_left", -slant) + turn("brow_right", slant)
            + move("brow_left", y=lift) + move("brow_right", y=lift))


def breathe(depth=1, cycles=1):
    return (move("chest", y=swell(-2.2 * depth, cycles)) + turn("head", wave(1.4 * depth, cycles, 0.15))
            + turn("arm_left", swell(1.5 * depth, cycles)) + turn("arm_right", swell(-1.5 * depth, cycles)))


def syllables(*shapes, count):
    """`count` evenly spaced steps that go round the mouth's `shapes`."""
    return [(i / count, shapes[i % len(shapes)]) for i in range(count)]


def swing(side, angle):
    """An arm that swings against the leg on its side."""
    sign = SIDES[side]
    return (turn(f"arm_{side}", wave(sign * angle)) + turn(f"arm_{side}", -sign * 12)
            + turn(f"forearm_{side}", 10) + turn(f"forearm_{side}", wave(sign * angle / 2, phase=-0.1)))


def _step(side, phase):
    knee = keys((0, -42), (0.22, -4), (0.55, -2), (0.75, -14), (1, -42), phase=phase)
    return (turn(f"thigh_{side}", wave(19, phase=phase)) + turn(f"thigh_{side}", lambda t: -0.3 * knee(t))
            + turn(f"shin_{side}", knee) + turn(f"foot_{side}", wave(-8, phase=phase))
            + move(f"thigh_{side}", x=-4 * SIDES[side]))


ARMS_DOWN = hang("left") + hang("right")
BLINK = show("lids", (0, None), (0.62, "shut"), (0.665, None))
NOD = turn("head", wave(1.6, 3)) + brows(lift=swell(-2.5, 2))
EXPLAIN = (reach("left", (-126, -322), "open", flex=14, elbow=-1)
           + turn("forearm_left", wave(11, 2)) + turn("hand_left", wave(9, 2, -0.15)))
WALK = (_step("left", 0) + _step("right", 0.5) + move("hips", y=swell(7, 2))
        + turn("chest", -2) + turn("head", wave(1.2, 2)))
AT_THE_EAR = reach("right", (97, -440), "fist", flex=-12, elbow=-1)

# Every animation starts from this, so that none inherits a bent limb or a prop from the one before.
_NEUTRAL = sum((turn(b.name, 0) + move(b.name) for b in BONES),
               stretch("body") + show("lids", None))
for _side in SIDES:
    _NEUTRAL += show(f"hand_{_side}", "relaxed") + show(f"held_{_side}", None)


def act(seconds, *motions):
    return Animation(seconds, _NEUTRAL, *motions)


def pinned(point, to, *, node, zoom):
    """The origin that puts a sheet's `point` at the scene's point `to`.

    `node` is the skeleton's position in the scene, `zoom` the scene's units to one of the sheet's.
    """
    return point[0] - (to[0] - node[0]) / zoom, point[1] + (to[1] - node[1]) / zoom
