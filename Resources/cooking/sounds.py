from resources.recipes import *

SOUNDS = [
    effect("tool_come.mp3", lambda: mix(whoosh(0.7, 350, 900, 1900), (0.45, 0.2 * blip(E5, A5))), -5),
    effect("tool_back.mp3", lambda: whoosh(0.7, 1900, 900, 350), -6),
    effect("Panel Entry.mp3", lambda: series(0.07, [pop(420), pop(530), pop(640)]), -3),
    effect("FootStep.mp3", lambda: steps(6, 0.36, 420), -4),
    loop("OJY_Water_Tap.mp3", 4, lambda s: water(s, 600, 3500, 0.7), -3),
    effect("cutfood_Tamsk.mp3", chop),
    effect("peel_carrot.mp3", lambda: shape(flutter(swept_noise(0.35, [1600, 3600]), 160, 0.6), 0, 1, 0.8, 0.9, 0), -4),
    loop("gas_burning.mp3", 4, lambda s: mix(flames(s, 2), 0.3 * noise(s, 1500, 4500), 0.4 * bubbling(s, 10, 200, 600)), -8),
    effect("FMV_vegiesaddtoOil.mp3", lambda: mix(bubble(260), 0.6 * decay(grains(1.2, 1200, 2500, 8000), 0.04, 2.5)), -2),
    effect("bowl_mix_new.mp3", lambda: fade(stir(0.73, 1, 1100), 0.03, 0.1), -3),
    loop("liquid_pour.mp3", 2, lambda s: pour(s, 220, 6)),
    loop("milk_pour_sd.mp3", 2, lambda s: pour(s, 360, 8)),
    loop("sugar.mp3", 2, lambda s: grains(s, 1000, 2800, 8000), -3),
    loop("Mixture.mp3", 2, lambda s: mix(motor(s, 190, 0.6, 2400), 0.5 * water(s, 300, 1500)), -2),
    loop("drinkVelmo.mp3", 0.75, lambda s: mix(0.6 * slurp(0.4), (0.45, gulp()))),
    loop("drinking.mp3", 1.0, lambda s: series(s / 2, [mix(0.25 * slurp(0.2), (0.2, gulp(pitch))) for pitch in (200, 230)])),
    loop("eating.mp3", 1.0, lambda s: series(s / 3, [crunch(0.2), 0.7 * crunch(0.18, 3200), 0.8 * crunch(0.2, 3800)])),
]
