from resources.recipes import *

SOUNDS = [
    effect("tools_picked.mp3", lambda: mix(pop(580), 0.6 * blip(C5, E5, step=0.05)), -1),
    effect("tool_return.mp3", lambda: mix(whoosh(0.45, 1700, 500), (0.4, 0.4 * knock(500))), -5),
    effect("FaceSpray.mp3", lambda: spray(0.65, 2600, 7500), -5),
    effect("cleaningSpray2.mp3", lambda: series(0.42, [spray(0.38, 2200, 7000), spray(0.4, 2200, 7000)]), -5),
    effect("perfume_spray.mp3", lambda: spray(0.21, 4000, 9000), -7),
    effect("scaler_Dentist.mp3", lambda: mix(0.6 * rub(0.6, 4, 2200, 5000, 0.9), (0.6, clink(2900, 0.1))), -5),
    effect("ShavingFoam.mp3", lambda: fade(mix(flutter(noise(5.43, 1200, 4500), 60, 0.4), 0.5 * bubbling(5.43, 150, 1500, 4500)), 0.05, 0.2), -6),
    effect("Trimmer_Vormi.mp3", lambda: fade(motor(0.65, 130, 0.35, 3500), 0.03, 0.05), -7),
    effect("QUV_cut.mp3", lambda: series(0.42, [shape(grains(0.34, 1500, 2000, 6000), 0, 1, 0.8, 0) for _ in range(2)]), -5),
    effect("Pimple.mp3", lambda: mix(0.5 * squish(0.3, 700, 2000), (0.3, pop(650)))),
    effect("cream_squeezk.mp3", lambda: mix(squish(0.5, 450, 1500), (0.44, 0.5 * pop(330))), -2),
    effect("BB_Cream.mp3", lambda: series(0.52, [squish(0.54, 550, 1200), squish(0.54, 1100, 500)]), -5),
]
