"""Vuvo in the rain, with everything that the makeover can put on her."""
from pathlib import Path

from cast.vuvo import BREATHE, NOD, SPEECH, VUVO, WORRY, about, arm, arms, blink, mouth, pair, tilt
from resources.skeletons import *

TEN = range(1, 11)
# The scenes spell some of the slots their own way.
COATS = {n: f"Rain_coat_{n}" for n in TEN} | {2: "R_coat_2", 6: "Rain_coat__6", 7: "Rain_coat__7"}
LEFT_SLEEVES = {n: f"R_left_sleeve_{n}" for n in TEN} | {2: "R_Left_sleeve_2"}
OLD_NAMES = {"PAnt_Back": "Old_pant_back", "Pant_S1": "Old_pant_S1", "Pant_S2": "Old_pant_S2",
             "Ready_Dress": "Old_ready_dress", "New_Close1": "G_n_right_shoes", "New_Close2": "G_n_left_shoes",
             "Eye lass": "G_normal_eyelash", "open": "G_open_mouth"}

SOAKED = [
    *pair("thigh{}", "thigh{}", "thigh", before="shin1"),
    *pair("Pant_S{}", "thigh{}", "jeans-leg"),
    Slot("hair", "head", "fringe"),
    Slot("Dirt_makeup", "features", "smudges", before="tear1"),
    Slot("mud_3", "hips", "mud-3", before="Hand1"),
    *(Slot(f"mud_{n}", "body", f"mud-{n}", before="Face") for n in (1, 2)),
    Slot("purse", "body", "purse-worn", before="mud_1"),
    Slot("Wet_hair_use", "head", "wet-hair", before="forearm1"),
    Slot("Water drop_hair", "head", "hair-drops", before="forearm1"),
]
MADE_OVER = [
    Slot("Normal_hair", "head", "combed-hair", after="hair"),
    *(Slot(f"Blush_use_{n}", "features", f"blush-{n}", before="Blink") for n in TEN),
    *(Slot(f"Eyelash_use_{n}", "features", {"open": f"lashes-{n}", "shut": f"lashes-{n}-shut"}, before="eyebrow1")
      for n in TEN),
    *(Slot(f"Lips_use_{n}", "features", {"smile": f"lips-{n}", "sad": f"lips-{n}-sad"}, before="tear1") for n in TEN),
    *(Slot(f"Shoes_{n}_{suffix}", "ground", f"shoe-{part}-{n}", before="Hand1")
      for n in range(1, 8) for suffix, part in (("use", "shapes"), ("h", "trims"))),
    Slot("G_new_dress_top", "body", "frock", before="purse"),
    *pair(("G_new_d_right_sleeve", "G_new_d_left_sleeve"), "arm{}", "frock-sleeve", before="purse"),
]


def raincoat(n):
    return [Slot(f"R_cap_back_{n}", "head", Part(f"lining-{n}", density=0.25), after="hair_back"),
            Slot(COATS[n], "body", f"coat-{n}", before="purse"),
            *pair((f"R_right_sleeve_{n}", LEFT_SLEEVES[n]), "arm{}", f"sleeve-{n}"),
            Slot(f"R_cap_front_{n}", "head", f"hood-{n}")]


RAINCOATS = [slot for n in TEN for slot in raincoat(n)]


def made_up(animation):
    """Lets her make-up follow her lids and her lips."""
    lids = animation.motion.steps("Eye lass")
    lips = [(t, {"smile": "smile", "sad": "sad"}.get(shape)) for t, shape in animation.motion.steps("Lips_Normal")]
    for n in TEN:
        animation += show(f"Eyelash_use_{n}", *lids) + show(f"Lips_use_{n}", *lips)
    return animation


SHIVER = move("body", x=wave(0.9, 24)) + arms(-3, about(-128, wave(2, 12)), -8, hand="fist") + WORRY
ANIMATIONS = {
    # A raincoat's sleeve is one piece and the painted shoes are a sprite, so elbows and feet keep still.
    "Normal_standing": Animation(4, BREATHE, arms(about(3, swell(2, 2)), 0, wave(4, 2)), blink(0.3, 0.82, length=0.02)),
    "Sad": Animation(4, BREATHE, move("features", y=3), tilt(-3), arms(swell(1.5, 2)), WORRY, mouth("sad"),
                     blink(0.4, look="sad", length=0.02)),
    "Rain_standing_listening": Animation(4, BREATHE, SHIVER, move("features", x=-6), blink(0.3, 0.8)),
    "Rain_standing_talking": Animation(4, BREATHE, SHIVER, move("features", x=-6), NOD, SPEECH, blink(0.3, 0.8)),
    "Talking": Animation(4, BREATHE, NOD, SPEECH, arm(2, about(8, wave(4, 2)), 0, wave(10, 2), hand="open"), blink(0.5)),
}

GIRL = VUVO.skeleton(
    "Girl_Makeup_view_spine", outfit="girl", scale=0.95, origin=(36, 7), density=0.9, speed=0.7,
    sheets=[Path(__file__).with_name("wardrobe.svg")], extra=SOAKED + MADE_OVER + RAINCOATS, rename=OLD_NAMES,
    drop=["jeans_shin1", "jeans_shin2", "Ribbon", "SAd"],
    hidden=[slot.name for slot in MADE_OVER + RAINCOATS],
    later=[[slot.name for slot in group] for group in (MADE_OVER, *map(raincoat, TEN))],
    animations={name: made_up(animation) for name, animation in ANIMATIONS.items()})
