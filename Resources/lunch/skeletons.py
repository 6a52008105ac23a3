"""The skeletons of the lunch."""
from cast.grown_up import pinned
from cast.vuvo import VUVO
from cast.zuvu import MOUTH, ZUVU

# The scenes mirror him, so the file does too: he then looks left, at Vuvo.
BOY = ZUVU.skeleton(
    "lunch_view", outfit="college jeans", scale=1.3, mirror=True, speed=0.3,
    origin=pinned(MOUTH, (534, 734), node=(520, 83), zoom=1.3),
    animations={"Normal": "stand", "Sad": "sad", "Happy": "happy", "Talk": "talk", "walk": "walk", "eating": "eat"})

GIRL = VUVO.skeleton(
    "girl", outfit="girl", scale=0.98, origin=(10, 69), speed=0.3,
    animations={"Normal": "stand", "Sad": "sad", "Happy": "happy", "Talk": "talk",
                "eating": VUVO.animations["eat"].lasting(2)})

SKELETONS = [BOY, GIRL]
