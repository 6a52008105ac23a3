from resources.emitters import *

PARTICLES = {
    # Mostly shown at a quarter or half of this size.
    "Gen_Par.plist": burst("star", 340, 100, rate=55),
    "doneParticles1.plist": sparkle(area=(20, 20), size=36, rate=44, speed=(55, 35)),
    "Icebag_particle.plist": sparkle("snowflake", (36, 16), 26, rate=14, gravity=(0, -60), growth=0.6),
}
