from resources.recipes import *

SOUNDS = [
    loop("rubbing_soap.mp3", 1.2, lambda s: mix(rub(s, 4, 600, 2200), 0.3 * bubbling(s, 60, 900, 3000)), -2),
    effect("scale_up.mp3", lambda: mix(0.5 * slide(0.35, 400, 1050), (0.28, 0.6 * blip(C6))), -4),
    effect("item_dust.mp3", lambda: mix(0.6 * rustle(0.2), 0.4 * slide(0.45, 1000, 300)), -4),
    effect("knife_cut.mp3", lambda: mix(0.3 * whoosh(0.14, 2000, 4500), (0.12, chop(330)))),
    effect("jump.mp3", lambda: mix(knock(480, 0.08), 0.5 * boing(380, 0.16)), -2),
    effect("pour_water.mp3", lambda: fade(pour(2.6, 300), 0.05, 0.4), -2),
    effect("pour_seeds.mp3", lambda: fade(grains(1.65, 900, 2800, 8000), 0.1, 0.3), -5),
    effect("pour_seeds 2.mp3", lambda: fade(scatter(1.64, 45, lambda: clink(between(1400, 3200), 0.05)), 0.05, 0.1), -4),
    loop("mixer.mp3", 2, lambda s: mix(motor(s, 165, 0.6, 2200), 0.5 * water(s, 300, 1500)), -2),
    effect("eating-candy-38631.mp3", lambda: series(0.36, [0.85**n * crunch(0.2, 4500 - 500 * n) for n in range(5)])),
    effect("drink-shake.mp3", lambda: mix(0.6 * slurp(0.9), (0.95, gulp(260)), (1.3, 0.6 * slurp(0.9)), (2.25, gulp(280))), -1),
]
