from dataclasses import replace

from resources.emitters import *


def steady(pour):
    """Every drop takes the same arc, so that the edges are smooth."""
    return replace(pour, angle=(pour.angle[0], 0), speed=(pour.speed[0], 3), area=(0, 0), rate=240)


PARTICLES = {
    "FMV_water_nal_v4.plist": stream("#9fdcff", (3, -178), 20, rate=260),
    "WaterTapSlashV4.plist": Emitter("dot", rate=60, life=(0.4, 0.1), size=(10, 4), colour="#b5e6ff", end_alpha=0.4, growth=0.6,
                                     angle=(90, 60), speed=(170, 60), gravity=(0, -800), area=(10, 2)),
    "FMV_steam_par_v4.plist": steam(60),
    # Each particle is the burner's whole ring; they stand still, and flicker by differing in size.
    "FMV_gas_flames.plist": Emitter("gas_ring", rate=14, life=(0.26, 0.04), size=(190, 12), growth=1.06, end_alpha=0.3,
                                    tilt=(0, 1.5)),
    "FMV_oil_bubble_v4.plist": bubbles("#ffe9a8", (28, 8), 16, 35, duration=0.9, rate=24),

    # The scenes turn these upright inside their tilted vessels.
    "FMV_mixture_v4.plist": steady(stream("#ffb054", (2, -200), 22, "pour")),
    "FMV_milk_v4.plist": steady(stream("#fffdf5", (55, -300))),
    "FMV_sugar_v4.plist": sprinkle("#ffffff", (-40, -165), 24),
    "FMV_juice_v4.plist": steady(stream("#fd93b5", (34, -140), 18, "pour")),
}
