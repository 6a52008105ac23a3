from resources.emitters import *

PARTICLES = {
    "QMFM_MusicNodeV4.plist": Emitter("note", rate=3.5, life=(1.4, 0.2), size=(40, 8), growth=1.3, end_alpha=0.6, angle=(105, 25),
                                      speed=(110, 25), tilt=(0, 20), spin=20),
    "QMFM_TissueDust_V4.plist": sprinkle("#c9d98a", (0, -90), 20, rate=18, area=(26, 12), end_alpha=0),
    # Rinsing water leaves by the other nostril; the scene mirrors the second stream. It starts unseen,
    # because its source lies a little above the nostril.
    **{f"QMFM_WaterParticleNew_{n}.plist": stream("#7ccbfa", (34, -190), 17, rate=200, alpha=0, end_alpha=0.8)
       for n in (1, 2)},
    "LesarParticleV4.plist": Emitter("glow", rate=160, life=(0.25, 0.01), size=(20, 3), colour="#ff4d6d", end_alpha=0.8,
                                     angle=(90, 0), speed=(390, 60), area=(0, 4)),
    "QMFMHairCutParticleV4.plist": sprinkle("#6b4330", (0, -130), 18, "hair", rate=18, angle=(-90, 60), spin=200, end_alpha=0.3),
    "QMFMSprayParticleV4.plist": spray("#8fe8cc", (90, 6), size=15),
}
