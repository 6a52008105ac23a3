from resources.emitters import *

PARTICLES = {
    "FMV_water_nal_v4.plist": stream("#9fdcff", (3, -178), 20, rate=260),
    "WaterTapSlashV4.plist": Emitter("dot", rate=60, life=(0.4, 0.1), size=(10, 4), colour="#b5e6ff", end_alpha=0.4, growth=0.6,
                                     angle=(90, 60), speed=(170, 60), gravity=(0, -800), area=(10, 2)),
    "FMV_steam_par_v4.plist": steam(60),
    "FMV_oil_bubble_v4.plist": bubbles("#ffe9a8", (28, 8), 16, 35, duration=0.9, rate=24),

    # The scenes turn these upright inside their tilted vessels.
    "FMV_mixture_v4.plist": stream("#ffb054", (2, -200), 22, "pour", rate=260),
    "FMV_milk_v4.plist": stream("#fffdf5", (55, -300), rate=300),
    "FMV_sugar_v4.plist": sprinkle("#ffffff", (-40, -165), 24),
    "FMV_juice_v4.plist": stream("#fd93b5", (34, -140), 18, "pour", rate=260),
}
