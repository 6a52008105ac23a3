"""The skeletons of the cooking level."""
from cast.mother import MOTHER
from cast.vuvo import NOT_WORN, VUVO, calling
from resources.skeletons import *

# The story hides all of these: she has come in from the garden and changed.
GARDENING = [
    Slot("PAnt_Back", "hips", "mother_garden_bow", after="shadow"),
    Slot("Pant_S1", "foot_left", "mother_boot_left", before="neck"),
    Slot("Pant_S2", "foot_right", "mother_boot_right", before="neck"),
    Slot("Cloth_Top", "chest", "mother_garden_top", before="head"),
    Slot("Cloth_Pant", "hips", "mother_garden_skirt", before="head"),
    *(Slot(f"{slot}{n}", bone, f"mother_{part}_{n}", after="hair")
      for n, bone in enumerate(("head", "shin_right", "shin_left"), 1)
      for slot, part in (("blood_Dawn", "plaster"), ("blood", "scratch"))),
    *(Slot(f"leave{n}", "head", f"mother_leaf_{n}", after="hair") for n in (2, 3)),
]

MOM = MOTHER.skeleton("Quill_mere_story_animation", scale=1.15, density=0.8, extra=GARDENING,
                      animations={"normal_calling": "listen", "Talk_In_call": "talk"})

GIRL_ON_THE_PHONE = VUVO.skeleton("Fairy_story_view", outfit="girl", scale=0.95, origin=(22, 0), extra=NOT_WORN,
                                  animations=calling(2))
# Any larger, and her hair would show while she waits beside the screen.
COOK = VUVO.skeleton("Fairy_cooking_view", outfit="girl", scale=0.88, extra=NOT_WORN,
                     animations={"Normal": "stand", "Walk": "walk"})

SKELETONS = [MOM, GIRL_ON_THE_PHONE, COOK]
