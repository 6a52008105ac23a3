from resources.emitters import *


def fizz(colour):
    return sparkle("dot", (8, 3), 12, colour=colour, rate=9, life=(1.1, 0.3), angle=(90, 20), speed=(45, 15), growth=0.5)


PARTICLES = {
    # The three potions fizz at their necks.
    "liqued_pl_1.plist": fizz("#2d9136"),
    "liqued_pl_2.plist": fizz("#7b80ff"),
    "liqued_pl_3.plist": fizz("#ff4142"),

    "Tamsk_spray.plist": spray("#9fe6ff", (44, 24), fan=22),
    "magic_stick.plist": sparkle(area=(16, 16), gravity=(0, -90)),
    "hand_spa_shower_s.plist": spray("#8fd8ff", (-55, -135), "drop", 15, growth=1.2, end_alpha=0.7, area=(24, 5), rate=190,
                                     tilt=(22, 8)),

    # These emit for 0.7 s, so they are thinner than other bursts.
    "tool_end_quog_2.plist": burst("stars", 210, 70, rate=42),
    "tool_end_quog_3.plist": burst("leaf", 130, 38, rate=36),
    "tool_end_quog_4.plist": burst("heart", 120, 36, rate=36, spin=30),
    "tool_end_quog_5.plist": burst("star", 160, rate=44),
    "tool_end_quog_9.plist": burst("sparkle", 140, 46, rate=50),
    "tool_end_quog_10.plist": burst("flower", 140, 40, rate=36),
    "tool_end_quog_11.plist": burst("bubble", 120, 40, rate=40, colour="#ffd3e6", growth=0.9),
}
