"""The skeletons of Zuvu's makeover."""
from cast.grown_up import ARMS_DOWN, act, brows
from cast.zuvu import BEAM, CHEW, KEEP_STILL, SPEAK, ZUVU, face_slots
from resources.skeletons import *

SPOTS = {slot % n: f"{part}_{n}" for n in (1, 2, 3)
         for slot, part in (("PImple-%d", "pimple"), ("pimple-%d cream", "mark"), ("Pimple Creamuse-%d", "cream"))}

# The feeding scene of the cooking level shows this file too, in bed and at about half the size.
BOY = ZUVU.skeleton(
    "Boy_Makeover", outfit="home", scale=2.5, origin=(0, -3), density=0.9,
    extra=[*face_slots({"Beard-Razor": "stubble"}, after="head"),
           *face_slots({"Beard-Trimmer": "beard", **SPOTS, "foam_": "foam", "face nask": "mask"}, after="nose"),
           *face_slots({"Goggles": "goggles"}, after="hair"),
           Slot("right_hand 2", "hand_right", "zuvu_thumbs_up")],
    animations={"Normal": KEEP_STILL, "Happy": BEAM, "Talk": KEEP_STILL + brows(8, swell(-2, 2)) + SPEAK,
                # The feeding scene plays this one, at half speed, while he eats and drinks.
                "Hand_ani_Talk": act(0.5, ARMS_DOWN, CHEW)})

SKELETONS = [BOY]
