from resources.recipes import *

SOUNDS = [
    effect("walk__Short.mp3", lambda: mix(steps(5, 0.42, 230), (0.17, 0.7 * steps(5, 0.4, 330))), -3),
    loop("bee_loopShort.mp3", 1, lambda s: band(tone(s, 220, [1 / n for n in range(1, 14)], (6, 0.04)), 200, 2500), -6),
    effect("ZIQ_towel.mp3", lambda: rub(1.0, 3, 450, 2100, 0.4), -5),
    effect("JEX_Screw.mp3", lambda: series(0.33, [series(0.035, [clink(1900 + 60 * n, 0.03) for n in range(6)])] * 3), -4),
    effect("comb.mp3", lambda: pulse(pulse(swept_noise(0.55, [3600, 1900]), 24, 0.7), 1), -5),
    effect("IceBag.mp3", lambda: mix(0.3 * rustle(0.6), scatter(0.8, 18, lambda: clink(between(1300, 2800), 0.09))), -3),
    effect("OZU_Drop.mp3", lambda: reverb(bubble(1000, 0.1), 0.3), -2),
    effect("ZIQ_Cream.mp3", lambda: squish(0.7, 500, 1400, 700), -3),
    effect("button_touch_Wood.mp3", lambda: series(0.07, [knock(520), 0.4 * knock(600, 0.08)])),
    effect("Button_Scale.mp3", lambda: blip(E5, A5, step=0.05), -1),
    effect("coloring_selected.mp3", lambda: play(HARP, "G5 A5 C6 E6 G6", 0.05), -4),
]
