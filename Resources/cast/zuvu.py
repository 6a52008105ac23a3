"""Zuvu. An outfit is one of "college", "home", "pyjamas" and "date", with "jeans" or "slacks" where
his legs are seen."""
from resources.skeletons import *

from .grown_up import (ARMS_DOWN, AT_THE_EAR, BLINK, BONES, EXPLAIN, NOD, WALK, act, arm_slots, breathe,
                       brows, hang, holding, leg_slots, reach, sheet, swing, syllables)

MOUTH, NOSE, BETWEEN_EYES = (-20, -444), (-20, -472), (-18, -501)

_CLOTHES = {"college": "zuvu_college", "home": "zuvu_home", "pyjamas": "zuvu_pyjama", "date": "zuvu_date"}
_LIPS = {"Lips Sad": ("frown",), "Lips Normal": ("smile", "chew"), "Lips Happy": ("grin", "ah", "oh", "wail")}


def lips(*steps):
    """Like `show`, for the three lip slots together. Scenes leave several of them opaque at once, so
    each shape empties the slots that it is not in."""
    steps = [step if isinstance(step, tuple) else (0, step) for step in steps]
    return sum((show(slot, *((t, shape if shape in shapes else None) for t, shape in steps))
                for slot, shapes in _LIPS.items()), Motion())


def face_slots(parts, after):
    """Extra slots on the head from {slot: part without "zuvu_"}, listed back to front."""
    return [Slot(name, "head", f"zuvu_{part}", after=after) for name, part in reversed(parts.items())]


SPEAK = lips(*syllables("ah", "smile", "grin", "oh", "ah", "grin", "smile", "oh", count=24))
COMPLAIN = lips(*syllables("wail", "frown", "oh", "wail", "oh", "frown", count=24))
CHEW = (lips(*syllables("oh", "chew", "smile", "chew", "smile", "chew", count=6))
        + show("lids", "laughing") + move("head", y=swell(1.6, 3)) + brows(lift=-2))
HEALTHY = show("nose", "well") + show("cheeks", None) + show("tired", None)
SICK = show("nose", "red") + show("cheeks", "fever") + show("tired", "tired") + brows(13)
PHONE = holding("right", AT_THE_EAR, "phone", tilt=-14)

_HUG = reach("left", (4, -330), flex=-15) + reach("right", (-4, -306), flex=15)
_SHIVER = _HUG + move("chest", x=wave(0.9, 18)) + brows(14) + breathe()
_OVER_HER = holding("left", reach("left", (-106, -348), "fist", flex=-55, elbow=-1), "umbrella", tilt=-9)
_OVER_HIM = holding("left", reach("left", (-100, -340), "fist", flex=-55, elbow=-1), "umbrella", tilt=6)
# Breathing lifts the arm, and the long pole would make a great sweep of that.
_STEADY = breathe() + turn("grip_left", swell(-1))

ZUVU = Rig(
    sheets=[sheet("zuvu_head"), sheet("zuvu_body")],
    bones=BONES,
    slots=[
        Slot("shadow", "body", Part("zuvu_shadow", density=0.5), "jeans slacks"),
        *leg_slots("zuvu_jeans_thigh", "zuvu_jeans_shin", "zuvu_trainer", "jeans"),
        *leg_slots("zuvu_date_thigh", "zuvu_date_shin", "zuvu_date_shoe", "slacks"),
        Slot("seat", "hips", "zuvu_jeans_seat", "jeans"),
        Slot("seat", "hips", "zuvu_date_seat", "slacks"),
        Slot("neck", "chest", "zuvu_neck"),
        *(Slot("chest", "chest", f"{prefix}_chest", outfit) for outfit, prefix in _CLOTHES.items()),
        Slot("head", "head", "zuvu_head"),
        Slot("cheeks", "head", {"well": None, "fever": "zuvu_fever"}),
        Slot("eyes", "head", "zuvu_eyes"),
        Slot("tired", "head", {"awake": None, "tired": "zuvu_eyes_tired"}),
        Slot("lids", "head", {"open": None, "shut": "zuvu_eyes_shut", "laughing": "zuvu_eyes_laughing"}),
        Slot("nose", "head", {"well": "zuvu_nose", "red": "zuvu_red_nose", "open": "zuvu_open_nose"}),
        *(Slot(slot, "head", {shape: f"zuvu_{shape}" for shape in shapes}) for slot, shapes in _LIPS.items()),
        Slot("brow_left", "brow_left", "zuvu_brow_left"),
        Slot("brow_right", "brow_right", "zuvu_brow_right"),
        Slot("hair", "head", "zuvu_hair"),
        *arm_slots(_CLOTHES, {"left": {"umbrella": "zuvu_umbrella", "cake": "zuvu_cake"},
                              "right": {"phone": "zuvu_phone"}}),
    ],
    animations={
        "stand": act(3.4, ARMS_DOWN, breathe(), BLINK, lips("smile")),
        "talk": act(3, hang("right"), EXPLAIN, breathe(), NOD, BLINK, SPEAK),
        "happy": act(1.2, reach("left", (-128, -420), "open", elbow=-1), reach("right", (128, -420), "open", elbow=-1),
                     turn("forearm_left", wave(10, 2)), turn("forearm_right", wave(-10, 2)),
                     move("hips", y=swell(-9, 2)), turn("head", wave(3)), brows(lift=-3),
                     show("lids", "laughing"), lips("grin")),
        "sad": act(3.4, hang("left", 5), hang("right", 5), breathe(), turn("head", -4), move("head", y=3),
                   brows(17), BLINK, lips("frown")),
        "walk": act(0.9, WALK, swing("left", 11), swing("right", 11), lips("smile")),
        "eat": act(1, hang("left"), reach("right", (22, -282), flex=10), turn("forearm_right", wave(7)), CHEW),
        "shiver": act(3, _SHIVER, BLINK, lips("frown")),
        "shiver_talk": act(3, _SHIVER, NOD, BLINK, SPEAK),
        "umbrella_own": act(3.4, _OVER_HIM, hang("right"), _STEADY, BLINK, lips("smile")),
        "umbrella_walk": act(0.9, WALK, _OVER_HIM, swing("right", 11), lips("smile")),
        "umbrella_hers": act(3.4, _OVER_HER, hang("right"), _STEADY, BLINK, lips("smile")),
        "umbrella_talk": act(3, _OVER_HER, hang("right"), _STEADY, NOD, BLINK, SPEAK),
    })

# For where tools work at fixed points of his face, which must then stay put.
KEEP_STILL = act(3.4, ARMS_DOWN, breathe(0.35), BLINK, lips("smile"))
BEAM = KEEP_STILL + brows(lift=swell(-2)) + lips("grin")
