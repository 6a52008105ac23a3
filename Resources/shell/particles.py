from resources.emitters import *

PARTICLES = {
    "StarMainScreen_1.plist": sparkle(area=(230, 40), size=36, rate=10, life=(2.4, 0.5), gravity=(0, -110)),  # From the title's top.
    "BlueDotLevel.plist": sparkle("dot", (48, 36), 16, colour="#6fd0ff", rate=20, life=(1.1, 0.3), gravity=(0, 70)),
}
