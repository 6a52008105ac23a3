"""The skeletons of the sick friend's bedroom."""
from cast.grown_up import ARMS_DOWN, BLINK, act, breathe, brows, hang, pinned, syllables
from cast.vuvo import VUVO, calling
from cast.zuvu import BEAM, HEALTHY, KEEP_STILL, NOSE, PHONE, SICK, ZUVU, lips
from resources.skeletons import *

# Which mouth he has while he is silent is the story's choice: it shows one of these two slots.
SILENT = show("Lips Sad", "frown") + show("Lips Normal", "smile") + show("Lips Happy", None)
# He is too poorly to grin as he talks.
CROAK = lips(*syllables("oh", "smile", "wail", "oh", "ah", "smile", count=24))
# Timed to the cough that is heard 1 s into the story.
COUGH = (move("head", y=keys((0.25, 0), (0.28, 4), (0.33, 0), (0.36, 4), (0.41, 0), (0.44, 3), (0.5, 0)))
         + show("lids", (0, None), (0.25, "shut"), (0.5, None))
         + turn("arm_left", keys((0.1, 11), (0.24, -58), (0.52, -58), (0.68, 11))) + show("hand_left", "fist")
         + turn("forearm_left", keys((0.1, -95), (0.24, -142), (0.52, -142), (0.68, -95))))

BOY_ON_THE_PHONE = ZUVU.skeleton(
    "Boy_MakeoverFS", outfit="pyjamas", scale=2.5, density=0.57, speed=0.5, hidden=["Lips Normal", "Lips Happy"],
    origin=pinned(NOSE, (542, 371), node=(570, -295), zoom=2.5 * 0.57),
    animations={"Normal": act(4, SICK, hang("right"), breathe(0.35), COUGH, SILENT),
                "leasing": act(3.4, SICK, PHONE, hang("left"), breathe(0.35), BLINK, SILENT),
                "Hand_ani_Talk": act(3, SICK, PHONE, hang("left"), breathe(0.35), BLINK, CROAK)})

RUNNY_NOSE = {"Nose_Dust_1": "zuvu_drip_1", "Nose_Dust_2": "zuvu_drip_2"}
IN_THE_NOSE = {**{f"Red_Dots_{n}": f"zuvu_dot_{n}" for n in range(1, 6)},
               **{f"Yellow_Dust_{n}": f"zuvu_crust_{n}" for n in range(1, 5)},
               "Left_Hair": "zuvu_nose_hair_left", "Right_Hair": "zuvu_nose_hair_right",
               **{f"Germs_{n}": f"zuvu_germ_{n}" for n in range(1, 4)}}
NOSE_SHUT = sum((show(slot, None) for slot in IN_THE_NOSE), show("squint", None))
NOSE_OPEN = sum((show(slot, slot) for slot in IN_THE_NOSE), show("nose", "open"))
# Under the white flash the view closes in, until his nostrils lie where the tools work.
CLOSE_IN = stretch("body", 0.75, 0.75) + move("body", 18.8, 359)
WONDER = show("squint", "squint") + show("tired", None) + brows(lift=swell(-3)) + lips((0, "smile"), (1.9, "oh"), (2.5, "smile"))

PATIENT = ZUVU.skeleton(
    "Boy_MakeoverVorn", outfit="pyjamas", scale=2.5, density=1.25, speed=0.8, rest=NOSE_SHUT,
    origin=pinned(NOSE, (338, 570), node=(384, -475), zoom=2.5 * 0.9),
    extra=[Slot("squint", "head", "zuvu_eyes_crossed", before="tired"),
           *(Slot(slot, "head", part, before="brow_left") for slot, part in {**RUNNY_NOSE, **IN_THE_NOSE}.items())],
    animations={"Sad_Cold": KEEP_STILL + SICK + NOSE_SHUT + lips("frown"),
                "Open_Nose": act(3.4, ARMS_DOWN, CLOSE_IN, SICK, WONDER, NOSE_OPEN, BLINK),
                "Normal": KEEP_STILL + HEALTHY + NOSE_SHUT,
                "Happy": BEAM + HEALTHY + NOSE_SHUT})

GIRL_ON_THE_PHONE = VUVO.skeleton("Fairy_cooking_viewVorn", outfit="girl", scale=0.8, origin=(12, 180), density=1.5,
                                  speed=0.5, animations={"Normal": "stand", **calling(1)})

SKELETONS = [BOY_ON_THE_PHONE, PATIENT, GIRL_ON_THE_PHONE]
