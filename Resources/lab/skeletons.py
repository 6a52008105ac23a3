"""The skeletons of the chemistry lab."""
from cast.zuvu import ZUVU

# He stands behind the bench, which hides his feet.
BOY = ZUVU.skeleton("lab_clening_Boy", outfit="college jeans", scale=2.8, origin=(0, -70), density=0.35, speed=0.5,
                    drop=["shadow"], animations={"Normal": "stand", "Sad": "sad", "Talk": "talk"})

SKELETONS = [BOY]
