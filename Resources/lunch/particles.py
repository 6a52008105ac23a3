from resources.emitters import *

FLAVOURS = {1: "#ff7f9f", 2: "#ffc145", 3: "#9bd85a"}  # Strawberry, mango, kiwi

PARTICLES = {
    # One of these, by chance, marks each success.
    "p_done.plist": burst("star"),
    "addtime.plist": burst("sparkle", size=52, rate=80),
    "activitySelection.plist": burst("heart", spin=30),
    "bag_particles.plist": burst("confetti", size=66, rate=45, spin=300),
    "bowl_particles.plist": burst("flower"),
    "hiddenobjectfindgame.plist": burst("stars", size=66, rate=45),
    "newParticles_1.plist": burst("party", size=72, rate=40),
    "newParticles_4.plist": burst("bubble", size=46, growth=0.9),
    "shoes_particle.plist": burst("star", size=36, rate=80, swirl=260),

    "milk.plist": stream("#fffdf5", (2, -190)),
    "Cornflour.plist": sprinkle("#ffffff", (0, -150), 30, "sugar", rate=30, spin=120),
    **{f"MS_Item_{n}_particle.plist": sprinkle("#ffffff", (6, -210), 44, f"fruit_{n}", rate=14, spin=120) for n in FLAVOURS},
    **{f"ShakeParticle_{n}.plist": stream(colour, (0, -160), 22) for n, colour in FLAVOURS.items()},

    # The scene squashes this one to 0.16 of its height, so its way and its texture are stretched to match.
    "toffee_Particle.plist": Emitter("toffee", rate=14, life=(0.9, 0.03), size=(135, 20), end_alpha=1, angle=(-90, 0),
                                     speed=(1900, 160), gravity=(0, -2800), area=(30, 0)),
}
