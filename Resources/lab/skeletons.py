"""The skeletons of the chemistry lab."""
from cast.vuvo import BREATHE, VUVO, arm, blink, mouth, tilt
from cast.zuvu import ZUVU
from resources.skeletons import *

# He stands behind the bench, which hides his feet.
BOY = ZUVU.skeleton("lab_clening_Boy", outfit="college jeans", scale=2.8, origin=(0, -70), density=0.35, speed=0.5,
                    drop=["shadow"], animations={"Normal": "stand", "Sad": "sad", "Talk": "talk"})

# The story lets the drops fall from (267, 655) between 0.3 s and 5.3 s, and the flask bursts at 6.3 s.
POURING = keys((0, 0), (0.045, 1), (0.8, 1), (0.9, 0))
FIST = (-102, -282)
POUR = Animation(
    5.5, BREATHE, (VUVO.reach("arm2", "forearm2", "hand2", (-166, -538)) + turn("hand2", wave(1.5, 6))) * POURING,
    turn("tube", -252) * POURING, show("tube", "tube"),
    arm(1, 2, -40) * POURING, (move("features", x=-9, y=3) + tilt(-4)) * POURING,
    move("brows", y=keys((0.7, 0), (0.8, -6))), blink(0.3, 0.6, length=0.02), mouth("smile", "smile", "smile", "oh"),
    show("hand2", "fist"))

# The story shows her a fifth wider than the play scene does, so the file lies halfway.
GIRL = VUVO.skeleton(
    "lab_clening_girl", outfit="girl", rest=stretch("root", x=-0.08), speed=0.6,
    bones=[Bone("tube", "hand2", FIST)],
    extra=[Slot("tube", "tube", {"nothing": None, "tube": Part("test-tube", at=FIST)}, before="hand2")],
    animations={"Normal": "stand", "Sad": "sad", "Talk_In_Stand": "talk", "Walk": "walk", "drop_liquid": POUR})

SKELETONS = [BOY, GIRL]
