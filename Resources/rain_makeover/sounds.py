from resources.recipes import *

SOUNDS = [
    # It plays through the whole level, so it is long and soft, and the thunder is far away.
    # Only the music is streamed; this is decoded whole as the level opens, so it stays short.
    loop("Rain_thunder sound.mp3", 9, lambda s: mix(noise(s, 700, 6000), 0.6 * grains(s, 160, 1200, 5000), 0.2 * bubbling(s, 12, 900, 2600),
                                                     (3.5, 3.5 * rumble(5, 300))), -3),
    # A loop over the hair; over the purse it plays once, every 5.46 s.
    loop("dryer.mp3", 5.46, lambda s: mix(noise(s, 300, 3000), 0.25 * motor(s, 310, 0, 1500)), -3),
    effect("Hair_comb.mp3", lambda: series(0.61, [pulse(pulse(swept_noise(0.55, [3500, 1800]), 26, 0.6), 1) for _ in range(4)]), -6),
    effect("QUV_towel_rub.mp3", lambda: rub(0.79, 2, 600, 2600), -5),
    effect("towel_face_clean.mp3", lambda: rub(0.71, 2, 400, 1900, 0.4), -5),
    effect("paint_sound.mp3", lambda: mix(rub(0.86, 2, 1100, 3600, 0.2), 0.3 * squish(0.8)), -6),
    effect("spoon_pickup_cake 2.mp3", lambda: mix(clink(1900, 0.2), (0.04, fade(water(0.3, 400, 1500), 0.02, 0.2))), -2),
    effect("Drink Sip-1.mp3", lambda: mix(0.6 * slurp(0.35), (0.36, gulp(280))), -2),
    effect("item_selection.mp3", lambda: mix(pop(500), 0.7 * blip(E5, A5)), -2),
]
