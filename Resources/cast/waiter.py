"""The waiter, who never puts down his tray."""
from resources.skeletons import *

from .grown_up import (BLINK, BONES, NOD, WALK, act, arm_slots, breathe, brows, hang, holding, leg_slots,
                       reach, sheet, swing, syllables)

_TRAY = holding("right", reach("right", (136, -366), "open", flex=48, elbow=-1), "tray")
_HAND_ON_HEART = reach("left", (-16, -318), "open", flex=-25)

WAITER = Rig(
    sheets=[sheet("zuvu_head"), sheet("zuvu_body"), sheet("waiter")],
    bones=BONES,
    slots=[
        Slot("shadow", "body", Part("zuvu_shadow", density=0.5)),
        *leg_slots("waiter_thigh", "waiter_shin", "waiter_shoe"),
        Slot("apron", "hips", "waiter_apron"),
        Slot("neck", "chest", "waiter_neck"),
        Slot("chest", "chest", "waiter_chest"),
        Slot("head", "head", "waiter_head"),
        Slot("lids", "head", {"open": None, "shut": "waiter_eyes_shut"}),
        Slot("mouth", "head", {shape: Part(f"zuvu_{shape}", at=(6, 8)) for shape in ("smile", "frown", "ah", "oh")}),
        Slot("moustache", "head", "waiter_moustache"),
        Slot("brow_left", "brow_left", "waiter_brow_left"),
        Slot("brow_right", "brow_right", "waiter_brow_right"),
        *arm_slots({"": "waiter"}, {"right": {"tray": "waiter_tray"}}),
    ],
    animations={
        # With his nose in the air and his eyes shut, which is how the accident comes about.
        "walk": act(0.9, WALK, _TRAY, swing("left", 11), turn("head", 6), brows(lift=-3),
                    show("lids", "shut"), show("mouth", "smile")),
        "dismayed": act(3.2, _TRAY, hang("left"), breathe(), brows(16, -2), BLINK, show("mouth", "frown")),
        "apologise": act(3, _TRAY, _HAND_ON_HEART, turn("chest", swell(-4)), turn("grip_right", swell(4)), NOD,
                         brows(14), BLINK, show("mouth", *syllables("ah", "oh", "frown", "ah", "smile", "oh", count=24))),
    })
