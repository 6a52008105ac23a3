from resources.emitters import *

PARTICLES = {
    "indication_particle.plist": Emitter("ring", rate=3, life=(1, 0), size=(110, 0), growth=2.6, end_alpha=0.1, duration=1.5, spin=60),
}
