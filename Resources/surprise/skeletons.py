"""The skeletons of the spoiled surprise."""
from cast.grown_up import BLINK, EXPLAIN, NOD, WALK, act, breathe, brows, hang, holding, pinned, reach
from cast.waiter import WAITER
from cast.zuvu import BETWEEN_EYES, COMPLAIN, KEEP_STILL, ZUVU, face_slots, lips
from resources.skeletons import *

MESS = [
    Slot("Cloth_Dust_1", "chest", "zuvu_stain_1", after="chest"),
    Slot("Cloth_Dust_2", "chest", "zuvu_stain_2", after="chest"),
    *face_slots({"Left_Red_Eye": "red_eye_left", "Right_Red_Eye": "red_eye_right"}, after="eyes"),
    *face_slots({"Face_Dust_2": "smear_left", "Face_Dust_1": "smear_right"}, after="nose"),
    *face_slots({"Hair_02": "hair_messy", "Bump": "bump", "Goggle_Use_1": "goggles", "Goggle_Use_2": "goggles_broken"},
                after="hair"),
]
GIFTS = [Slot("Final_Vas", "grip_right", "zuvu_vase", before="hand_right"),
         Slot("Final_Vas_2", "grip_right", "zuvu_vase_spoiled", before="hand_right"),
         Slot("Cake_2", "grip_left", mirrored("zuvu_cake"), before="hand_left")]

VASE_IN_HAND = holding("right", reach("right", (46, -270), "fist", flex=30))
CAKE_IN_HAND = holding("left", reach("left", (-118, -322), "open", flex=-25, elbow=-1), "cake")
# He totters on one heel with an arm flung up, while the cake flies.
SLIP = (turn("body", 4) + turn("body", wave(2.5)) + turn("chest", wave(3, phase=-0.15))
        + turn("thigh_left", 34) + turn("thigh_left", wave(9)) + turn("shin_left", -26)
        + reach("left", (-140, -440), "open", elbow=-1) + turn("forearm_left", wave(18, 2))
        + holding("right", reach("right", (124, -330), "fist", flex=40, elbow=-1), tilt=14)
        + turn("head", 5) + brows(14, -4) + lips("wail"))

# He and the waiter each stand a little back from their nodes, so that the cake is seen between them.
BOY_ARRIVING = ZUVU.skeleton(
    "Boy_girl_makeup_view_jexo", outfit="date slacks", origin=(-40, 0), mirror=True, speed=0.5, extra=[*MESS, *GIFTS],
    animations={"Walk": act(0.9, WALK, VASE_IN_HAND, CAKE_IN_HAND, lips("smile")),
                "sleepd": act(0.9, SLIP),
                "Talk": act(3, VASE_IN_HAND, EXPLAIN, breathe(), NOD, brows(-12), BLINK, COMPLAIN),
                "Bad_Look": act(3.4, VASE_IN_HAND, hang("left"), breathe(), brows(15), BLINK, lips("frown"))})

THE_WAITER = WAITER.skeleton(
    "Waiter_jexo", scale=1.72, origin=(-45, 0), density=0.6, mirror=True, speed=0.5,
    animations={"walk": "walk", "normal": "dismayed", "Talk.": "apologise"})

BOY_AT_THE_TABLE = ZUVU.skeleton(
    "Boy_Makeover_jexo", outfit="date slacks", scale=2.5, density=0.4, speed=0.5, extra=MESS,
    origin=pinned(BETWEEN_EYES, (472.5, 712), node=(490.5, 208), zoom=2.5 * 0.4),
    rename={"lids": "Eye close"}, animations={"Normal": KEEP_STILL})

SKELETONS = [BOY_ARRIVING, THE_WAITER, BOY_AT_THE_TABLE]
