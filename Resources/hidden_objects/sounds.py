from resources.recipes import *

SOUNDS = [
    effect("magical_stars.mp3", lambda: mix(play(CELESTA, "C6 D6 E6 G6 A6 C7 A6 C7", 0.08), 0.2 * twinkle(1.2)), -2),
    effect("add.mp3", lambda: mix(0.5 * rustle(0.15), (0.1, thud(220)), (0.12, 0.5 * blip(C6))), -2),
]
