from resources.emitters import *

PARTICLES = {
    "Red_Drop.plist": drops("#f0435a", 75),
    # The story tints this cloud pink.
    "LC_GreenDirt.plist": smoke("#a5dd6a", 80, 110),

    "LV_Fire_Tool.plist": spray("#ffffff", (-85, -8), "puff", 18, rate=70),
    "LC_cleaningSpray.plist": spray("#d9b8ff", (105, 10)),
    "LV_Water_spray.plist": spray("#7fd0ff", (-100, 0)),
    "LV_bubblesSoap.plist": bubbles(area=(40, 22), size=28, rate=22),
}
