from resources.recipes import *

SOUNDS = [
    # The accident
    effect("bomb_blast.mp3", lambda: mix(2 * thud(110, 0.5), 2 * decay(swept_noise(1.0, [1500, 300, 150], 1), 0.004),
                                         (0.12, 0.4 * scatter(0.6, 20, lambda: clink(between(2000, 4200))))), +3),
    effect("girl_ahh.mp3", lambda: say("vuvo", "Ah!", pitch=380, speed=0.4), +3),

    effect("Tap_Button.mp3", lambda: mix(knock(800, 0.07), 0.6 * blip(E5)), -1),
    loop("ch_fire_start.mp3", 5, flames, -4),
    effect("fire_Extinguisher_sprayk.mp3", lambda: fade(flutter(noise(1.93, 600, 5000), 30, 0.15), 0.04, 0.2), -4),
    loop("Dravo_spray.mp3", 1.2, lambda s: series(s / 3, [spray(0.36, 2400, 7000) for _ in range(3)]), -3),
    effect("LV_Brush.mp3", lambda: rub(0.39, 2, 1300, 5000, 0.6), -5),
    effect("LC_Towel_RUB.mp3", lambda: mix(rub(0.79, 2, 450, 2000), (0.12, 0.1 * slide(0.14, 1300, 1700))), -5),
    effect("LV_soap_rubbing.mp3", lambda: mix(rub(0.42, 2, 700, 2400), 0.4 * fade(bubbling(0.4, 70, 900, 3000))), -5),
    effect("LC_Pluck.mp3", lambda: series(0.05, [0.5 * clink(3300, 0.08), clink(2500)]), -2),
    effect("QUV_Put_Sound.mp3", lambda: mix(pop(380), 0.4 * whoosh(0.2, 700, 1800)), -2),
    effect("QUV_Dustbin_Catch.mp3", lambda: mix(0.3 * slide(0.25, 900, 450), (0.22, thud(190)), (0.22, 0.5 * clink(620)), (0.25, 0.3 * rustle(0.2)))),
    effect("Dust_Put.mp3", lambda: mix(thud(210, 0.12), 0.5 * knock(380)), -2),
]
