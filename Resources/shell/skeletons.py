"""The fairy of the main menu."""
from cast.vuvo import VUVO, mouth

SKELETONS = [VUVO.skeleton(
    "main_screen", outfit="fairy", scale=0.72, origin=(-4, -200), density=0.8, drop=["SAd", "open"],
    animations={"Flying": VUVO.animations["fly"] + mouth("smile", "laugh")}, speed=0.8)]
