"""Vuvo as she turns from a fairy into a girl. Level 2's story shows this skeleton too."""
from cast.vuvo import VUVO, pair

SKELETONS = [VUVO.skeleton(
    "Fairy_Convert_View", outfit="fairy change girl", origin=(0, 16),
    # The scenes show a trouser leg by one slot, so it cannot have a knee.
    extra=pair("Pant_S{}", "thigh{}", "jeans-leg"), drop=["jeans_shin1", "jeans_shin2"],
    animations={"Flying": "fly", "Talk_In_Fly": "fly_and_talk", "Normal": "stand", "Sad": "sad", "Happy": "happy",
                "Talk_In_Stand": "talk"},
    speed=0.8)]
