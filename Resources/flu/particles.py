from resources.emitters import *

PARTICLES = {
    "QMFM_MusicNodeV4.plist": Emitter("note", rate=5, life=(1.4, 0.2), size=(36, 8), growth=1.4, end_alpha=0.2, angle=(90, 35),
                                      speed=(110, 25), tilt=(0, 20), spin=20),
    "QMFM_TissueDust_V4.plist": sprinkle("#c9d98a", (0, -90), 20, rate=18, area=(26, 12), end_alpha=0),
    # Rinsing water leaves by the other nostril; the scene mirrors the second stream.
    **{f"QMFM_WaterParticleNew_{n}.plist": stream("#9fdcff", (30, -150), 13, end_alpha=0.2) for n in (1, 2)},
    "LesarParticleV4.plist": Emitter("glow", rate=160, life=(0.25, 0.01), size=(20, 3), colour="#ff4d6d", end_alpha=0.8,
                                     angle=(90, 0), speed=(390, 60), area=(0, 4)),
    "QMFMHairCutParticleV4.plist": sprinkle("#6b4330", (0, -130), 18, "hair", rate=18, angle=(-90, 60), spin=200, end_alpha=0.3),
    "QMFMSprayParticleV4.plist": spray("#b5f0dc", (85, 20), size=12),
}
