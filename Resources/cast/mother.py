"""Vuvo's mother, who is only ever seen on the phone."""
from resources.skeletons import *

from .grown_up import (AT_THE_EAR, BLINK, BONES, EXPLAIN, NOD, act, arm_slots, breathe, holding, leg_slots,
                       reach, sheet, syllables)

_PHONE = holding("right", AT_THE_EAR, "phone", tilt=-14)

MOTHER = Rig(
    sheets=[sheet("zuvu_body"), sheet("mother")],
    bones=BONES,
    slots=[
        Slot("shadow", "body", Part("zuvu_shadow", density=0.5)),
        Slot("hair_back", "head", "mother_hair_back"),
        *leg_slots(None, "mother_shin", "mother_shoe"),
        Slot("neck", "chest", "mother_neck"),
        Slot("chest", "chest", "mother_chest"),
        Slot("skirt", "hips", "mother_skirt"),
        Slot("head", "head", "mother_head"),
        Slot("lids", "head", {"open": None, "shut": "mother_eyes_shut"}),
        Slot("mouth", "head", {shape: f"mother_{shape}" for shape in ("smile", "grin", "ah", "oh")}),
        Slot("brow_left", "brow_left", "mother_brow_left"),
        Slot("brow_right", "brow_right", "mother_brow_right"),
        Slot("hair", "head", "mother_hair"),
        *arm_slots({"": "mother"}, {"right": {"phone": "mother_phone"}}),
    ],
    animations={
        "listen": act(3.4, _PHONE, reach("left", (-34, -268), flex=-10), breathe(), turn("head", 3), BLINK,
                      show("mouth", "smile")),
        "talk": act(3, _PHONE, EXPLAIN, breathe(), turn("head", 3), NOD, BLINK,
                    show("mouth", *syllables("ah", "smile", "grin", "oh", "ah", "grin", "smile", "oh", count=24))),
    })
