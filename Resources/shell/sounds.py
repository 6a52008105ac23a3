from resources.recipes import *

SOUNDS = [
    effect("bring2.mp3", lambda: series(0.07, [bell(G5, 0.4), bell(D6, 0.6)]), -2),
    effect("button_tap.mp3", lambda: mix(pop(560), 0.5 * blip(A5)), -1),
    # The projector runs under the film's voice.
    loop("Filming_Sound.mp3", 2, lambda s: mix(0.12 * motor(s, 96, 0.8, 900),
                                               series(s / 36, [between(0.7, 1) * tick(700, 3000, 0.02) for _ in range(36)])), -13),
]
