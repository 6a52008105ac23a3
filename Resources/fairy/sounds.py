from resources.recipes import *

SOUNDS = [
    effect("popup_close.mp3", lambda: play(HARP, "C6 G5 E5 C5", 0.05, 0.2), -3),
    effect("drop.mp3", lambda: reverb(mix(0.3 * tick(), (0.01, bubble(850, 0.11))), 0.3), -2),
    effect("Pluck.mp3", lambda: mix(0.4 * clink(2800, 0.04), (0.04, pluck(A5, 0.25)), (0.05, 0.7 * pop(700)))),
    effect("Button_Drop_Sound.mp3", lambda: mix(blip(G5), 0.5 * pop(800)), -3),
    loop("A_Scissor_Loop.mp3", 1.2, lambda s: series(s / 4, [snip() for _ in range(4)]), -2),
    effect("EJQ_Cream.mp3", lambda: squish(0.45), -2),
    effect("squeeze_cream.mp3", lambda: mix(squish(0.5, 400, 1600), (0.42, 0.6 * pop(350))), -2),
    effect("cream.mp3", lambda: series(0.53, [squish(0.54, 600, 1300), squish(0.54, 1200, 550)]), -5),
    effect("shower.mp3", lambda: fade(mix(noise(3.08, 1800, 7500), 0.6 * water(3.08, 1000, 4000)), 0.08, 0.15), -6),
    effect("cotton_rub.mp3", lambda: rub(0.68, 2, 600, 2400), -5),
]
