from resources.emitters import *

PARTICLES = {
    "indication_particle.plist": Emitter("ring", rate=5, life=(0.6, 0), size=(150, 0), growth=2, end_alpha=0.1, duration=1.5, spin=60),
}
