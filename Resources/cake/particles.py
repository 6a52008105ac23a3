from resources.emitters import *

PARTICLES = {
    "QMCM_PowderParticle.plist": sprinkle("#fff8ea", (-20, -240), 26, angle=(-100, 5), growth=1.4, rate=320),
    "QMCM_MilkParticleV4.plist": stream("#fffdf5", (-55, -225)),
    "QMFM_SaltParticleV4.plist": sprinkle("#ffffff", (-45, -150), 26, rate=70),
    "QMCM_SugarParticleV4.plist": sprinkle("#ffffff", (-18, -180), 26),
    "QMCM_VanillaParticleV4.plist": stream("#b9773c", (-55, -190), 11, rate=420),
    "QMCM_FinalParticleV4.plist": stream("#d9a26c", (55, -190), 30),
    "QMCM_SteamParticleV4.plist": steam(80, 110, alpha=0.6, rate=5),

    # The scene gives this one the picture of the flower just placed.
    "QMCM_FlowerParticleV4.plist": burst("flower", 200, 64, rate=20, duration=0.8),
}
