from resources.emitters import *

PARTICLES = {
    "Red_Drop.plist": drops("#f0435a", 75),
    # The story tints this cloud pink.
    "LC_GreenDirt.plist": smoke("#a5dd6a", 80, 110, "billow", rate=7, alpha=1),

    "LV_Fire_Tool.plist": spray("#ffffff", (-85, -8), "puff", 18, rate=70),
    "LC_cleaningSpray.plist": spray("#b98af5", (105, 10), size=18, rate=160),
    "LV_Water_spray.plist": spray("#4fb4f5", (-100, 0), size=18, rate=160),
    "LV_bubblesSoap.plist": bubbles(area=(40, 22), size=28, rate=22),
}
