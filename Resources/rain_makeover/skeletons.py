"""The skeletons of the makeover in the rain."""
from cast.zuvu import ZUVU
from rain_makeover.rain_girl import GIRL
from resources.skeletons import *

BOY_ASIDE = 98  # He stands this far back from his node, so that her hair does not hide his hand on the umbrella.

BOY = ZUVU.skeleton(
    "Boy_girl_makeup_view", outfit="college jeans", scale=1.27, origin=(-BOY_ASIDE, 0), density=0.9, mirror=True,
    animations={
        "Normal": "stand", "Happy": "happy", "Sad": "sad", "Normal_sad": "shiver",
        "Raining_stand_listening": "shiver", "Raining_stand_talking": "shiver_talk",
        # The story mirrors him about his node to walk off, and he must not jump as he turns.
        "walk": ZUVU.animations["walk"] + move("body", x=-2 * BOY_ASIDE),
        "umbrella_walk": "umbrella_walk", "Umbrella_normal_boy": "umbrella_own",
        "Umbrella_normal_girl": "umbrella_hers", "Talk": "umbrella_talk"})

SKELETONS = [BOY, GIRL]
