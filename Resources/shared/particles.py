from resources.emitters import *

PARTICLES = {
    # A step is done.
    "All_tool_final_pa.plist": burst("star", 170, 52, rate=75),
    "completeParticlesV4.plist": burst("stars", 160, 66, rate=45),
    "toolsParticle_2.plist": burst("stars", 200, 70),
    "okicon.plist": burst("heart", 230, 46, rate=40, duration=0.4, spin=30),

    # A level is done. The scenes set the durations.
    "View_End.plist": burst("party", 500, 130, rate=42, duration=2, life=(1.7, 0.3), outward=-260, gravity=(0, -260), growth=0.7),
    "paperparticle.plist": confetti(),
    "effect_juqing01_star01.plist": sparkle("star", (480, 500), 44, rate=18, life=(1.3, 0.4)),
    "effect_juqing03_star01.plist": burst("confetti", 520, 110, rate=34, duration=5, life=(1.8, 0.3), outward=-240, growth=0.8, spin=360),

    # Endless: it trails behind things that fly.
    "doneParticles.plist": sparkle("star", (18, 18), 30, rate=40, life=(0.55, 0.15), speed=(55, 35)),
    "BrushBubble.plist": bubbles(area=(32, 16), size=26, rate=22),
}
