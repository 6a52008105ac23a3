from resources.emitters import *

PARTICLES = {
    "QOX_RainNew11.plist": rain(),
    "toolsParticle_3.plist": burst("party", 170, 70, rate=40),
    "hairDryer.plist": spray("#ffffff", (-126, -30), "breeze", 30, 12, rate=22, growth=2, tilt=(0, 12)),
    # The scene makes these yellow.
    "head_hair TOGLEMYellow.plist": sparkle("glint", (22, 10), 24),
}
