from resources.emitters import *

PARTICLES = {
    "StarMainScreen_1.plist": sparkle(area=(220, 110), size=34, rate=12, life=(1.1, 0.3)),
    "BlueDotLevel.plist": sparkle("dot", (48, 36), 16, colour="#6fd0ff", rate=20, life=(1.1, 0.3), gravity=(0, 70)),
}
