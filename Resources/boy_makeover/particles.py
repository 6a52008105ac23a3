from resources.emitters import *

PARTICLES = {
    # The scene turns bad breath upside down, so it rises by falling.
    "Mouth_GreenDirt.plist": smoke("#a5dd6a", 28, 80, angle=(-90, 55), rate=6, alpha=0.7, tilt=(180, 30)),
    "PopupGreenDirt.plist": smoke("#a5dd6a", 56, 140, angle=(-90, 55), rate=6, alpha=0.6, area=(100, 30), tilt=(180, 30)),

    "cleaningSpray_s.plist": spray("#c9ffea", (-95, 25), size=22, fan=20),
    # Mirrored by the scene.
    "blue_spray_H.plist": spray("#7fd0ff", (95, -10), size=20, fan=20),
    "QEW_color_spray.plist": spray("#d9a0ff", (-90, 15), size=20, fan=24),
}
