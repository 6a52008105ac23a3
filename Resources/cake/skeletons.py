"""The skeletons of the cake level."""
from cast.zuvu import ZUVU

# The stories mirror him, so the file does too: he then walks in facing left. He stands a little above his
# node, so that the island comes up to his waist.
BOY = ZUVU.skeleton("lunch_viewXOJ", outfit="college jeans", scale=1.15, origin=(0, 60), density=1.3, mirror=True,
                    speed=0.5, animations={"Normal": "stand", "Talk": "talk", "walk": "walk"})

SKELETONS = [BOY]
