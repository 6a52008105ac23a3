from resources.recipes import *

# The tune is a slow waltz: a music box, a flute in the middle part, then both.
BEAT, BARS = 0.5, 32
OPENING = "E5 G5 C6 | B5:1.5 A5:.5 G5 | A5 F5 A5 | G5:3 | F5 A5 D6 | C6:1.5 G5:.5 E5 |"
ASKING = OPENING + "D5 E5 F#5 | G5:3 |"
ANSWER = OPENING + "F5:1.5 E5:.5 D5 | C5:3 |"
MIDDLE = "A4:2 C5 | E5:2 D5:.5 C5:.5 | B4:2 E5 | G5:3 | A5:1.5 G5:.5 F5 | E5 G5 C5 | D5:1.5 E5:.5 F5:.5 A5:.5 | G5:2 r |"
CLOSING = "C5:2 E5 | D5:2 B4 | C5 A4 C5 | E5:3 | D5:2 F5 | E5:2 C5 | A4:2 B4 | C5:2 r |"
HARMONY = "C G F C Dm C D G  C G F C Dm C G7 C  Am Am Em Em F C Dm G  C G F C Dm C G7 C".split()
CHORDS = {  # The bass note, and what the harp plays over it.
    "C": ("C3", "G3 E4 C4"), "G": ("G2", "G3 D4 B3"), "G7": ("G2", "G3 F4 D4"), "F": ("F2", "A3 F4 C4"),
    "Dm": ("D3", "A3 F4 D4"), "D": ("D3", "A3 F#4 D4"), "Am": ("A2", "A3 E4 C4"), "Em": ("E3", "G3 E4 B3"),
}

CHIMES = [
    (HARP, "C5 D5 E5 G5 A5 C6 D6 E6", 0.045),
    (CELESTA, "C6 E6 G6 C7 G6 C7", 0.07),
    (GLOCKENSPIEL, "G5 A5 C6 D6 E6 G6", 0.06),
    (MUSIC_BOX, "E6 C6 G6 E6 C7", 0.09),
    (VIBRAPHONE, "C5 G5 E6 C6+G6", 0.09),
    (HARP, "A5 G5 E5 C5 E5 G5 C6", 0.06),
    (KALIMBA, "G5 C6 D6 G6", 0.09),
    (CELESTA, "A5 C6 E6 D6 E6 A6", 0.07),
    (MARIMBA, "C5 E5 G5 C6 G5 C6 E6", 0.06),
    (GLOCKENSPIEL, "C7 A6 G6 E6 G6 C7", 0.06),
]


def tune(_seconds):
    chords = [CHORDS[name] for name in HARMONY]
    return ensemble(
        BEAT,
        Part(MUSIC_BOX, ASKING + ANSWER + "r:24 " + ANSWER, 100, pan=10),
        Part(FLUTE, "r:48 " + MIDDLE + CLOSING, 84, pan=-15),
        Part(HARP, " ".join(notes for _, notes in chords), 66, pan=-25),
        Part(PIZZICATO, " ".join(f"{bass}:3" for bass, _ in chords), 64, pan=15),
        Part(STRINGS, "r:24 " + " ".join(notes.replace(" ", "+") + ":3" for _, notes in chords[8:]), 31, pan=25),
    )


def fanfare():
    stereo = ensemble(
        0.12,
        Part(TRUMPET, "G4 C5 E5 G5:2 E5 G5+E5:7", 78),
        Part(GLOCKENSPIEL, "G5 C6 E6 G6:2 E6 C7:7", 80),
        Part(HARP, "C3+G3:3 C4+E4:3 " + "".join(f"{note}:.5 " for note in "C4 E4 G4 C5 E5 G5 C6 E6".split()), 90),
    )
    return fade(stereo.mean(axis=1), 0.002, 1.5)


def cheer():
    """A roomful of children."""
    shouts = [(chance.uniform(0, 0.35) + 0.8 * (n // 8),
               unit(say("vuvo", word, pitch=between(290, 430), formants=between(1.12, 1.28), speed=between(0.45, 0.65))))
              for n, word in enumerate(["Yay!"] * 8 + ["Hooray!"] * 4)]
    return reverb(mix(*shouts, (0.2, 0.8 * applause(2.8))), 0.9, 0.35)


def germ(pitch):
    """It squeaks, and comes loose."""
    return mix(0.5 * squish(0.25), (0.1, 0.5 * fade(tone(0.35, [pitch, pitch * 1.7, pitch * 1.2], (1, 0.4, 0.2), (22, 0.06)))),
               (0.42, pop(pitch * 0.7)))


SOUNDS = [
    loop("WOZ_Bg.mp3", BARS * 3 * BEAT, tune, +8),

    # Buttons
    effect("button_touch.mp3", lambda: mix(pop(620), 0.4 * blip(C6)), -1),
    effect("button_touch123k.mp3", lambda: blip(G5, C6)),
    effect("button_sound.mp3", lambda: blip(G5, E5)),
    effect("tapbutton.mp3", lambda: mix(0.5 * knock(700), blip(C5, G5))),
    effect("touch_.mp3", lambda: mix(pop(760), 0.3 * blip(E6)), -1),
    effect("arrow_tap.mp3", lambda: mix(blip(D6), 0.3 * whoosh(0.16, 1200, 3000)), -2),
    effect("Tap_Tamsk.mp3", lambda: series(0.06, [knock(1100, 0.05), knock(1400, 0.06)])),
    effect("starTouch.mp3", lambda: play(GLOCKENSPIEL, "E6 G6 C7", 0.05, 0.2), -2),

    # Things come and go
    effect("ToolCome.mp3", lambda: mix(whoosh(0.5, 400, 1800), 0.15 * slide(0.4, 400, 800)), -4),
    effect("MacroTool_Come.mp3", lambda: mix(whoosh(0.75, 300, 900, 2000), (0.45, 0.2 * blip(G5, C6))), -4),
    effect("ToolsBack.mp3", lambda: mix(whoosh(0.4, 1800, 500), 0.2 * slide(0.32, 700, 400)), -5),
    effect("general_tools_back_to_place.mp3", lambda: mix(whoosh(0.42, 1600, 450), (0.36, 0.4 * knock(420))), -5),
    effect("tool_back_to_place.mp3", lambda: mix(whoosh(0.35, 1500, 500), (0.1, 0.3 * blip(G5, C5, step=0.12))), -5),
    effect("woosh.mp3", lambda: whoosh(0.3, 600, 2600, 1200), -5),
    effect("Entry_SFX.mp3", lambda: mix(0.6 * whoosh(0.16, 800, 2400), (0.08, pop(560))), -4),
    effect("YOZ_Entry_SFX.mp3", lambda: mix(pop(480), (0.03, 0.5 * pluck(A5, 0.2))), -4),
    effect("ui_popup.mp3", lambda: mix(pop(400), 0.3 * slide(0.16, 500, 1000)), -4),

    # Pop-ups
    effect("popup_open.mp3", lambda: play(HARP, "C5 E5 G5 C6", 0.05, 0.2), -2),
    effect("open_the_popup.mp3", lambda: mix(0.7 * pop(420), (0.04, play(MARIMBA, "G4 C5 G5", 0.06, 0.2))), -2),
    effect("pop_up_open.mp3", lambda: mix(0.5 * slide(0.25, 350, 900), (0.2, pop(600))), -2),
    effect("pop_up_close.mp3", lambda: mix(0.5 * slide(0.25, 900, 350), (0.2, pop(330))), -3),
    effect("close_popup.mp3", lambda: play(MARIMBA, "G5 C5 G4", 0.06, 0.2), -3),
    effect("Dravo_zoom_in_sfx.mp3", lambda: mix(whoosh(0.5, 400, 3000), 0.3 * slide(0.5, 300, 500, 1200)), -3),
    effect("Dravo_zoom_out_sfx.mp3", lambda: mix(whoosh(0.5, 3000, 400), 0.3 * slide(0.5, 1200, 500, 300)), -3),

    # A tool meets its target
    effect("bubble_pop.mp3", lambda: mix(pop(520), (0.05, 0.4 * bubble(1100))), -1),
    effect("jumping.mp3", lambda: boing(250), -4),
    effect("jump_once.mp3", lambda: boing(340, 0.22), -3),

    # Success. These sound under a praise, and must not cover it.
    effect("tool_complete.mp3", lambda: play(CELESTA, "G5 C6 E6+G6", 0.08), -3),
    *(effect(f"magical_sound_{n}.mp3", lambda chime=chime: mix(play(*chime), 0.08 * twinkle(0.7)), -4)
      for n, chime in enumerate(CHIMES, 1)),
    effect("YIQ_Full_Screen.mp3", fanfare, +1),
    effect("cheer.mp3", cheer, +3),
    effect("Claping.mp3", lambda: reverb(applause(3.5, 20), 0.6, 0.4), -2),

    # It swells until the lab's blast, six seconds later.
    effect("boil_trim.mp3", lambda: fade(shape(mix(bubbling(6, 28, 180, 600), shape(water(6, 400, 1800), 0, 0.3, 1)), 0.4, 0.6, 1), 0.2), -1),

    # People
    effect("CoughVoice.mp3", lambda: mix(cough(0.22, 160), (0.26, 0.8 * cough(0.2, 150)), (0.52, 0.7 * cough(0.3, 135)))),
    loop("walk_man.mp3", 1.0, lambda s: steps(2, s / 2, 220), -2),
    loop("drink.mp3", 1.0, lambda s: series(s / 2, [gulp(200), gulp(225)])),
    effect("QOJ-drinking.mp3", lambda: mix(0.4 * slurp(0.25), (0.3, gulp()))),

    # Washing and care
    effect("cleaningSpray.mp3", lambda: series(0.42, [spray(0.36), spray(0.4)]), -5),
    effect("EJQ_cotton_rub.mp3", lambda: rub(0.63, 2, 700, 2800), -5),
    loop("Tissue_SFX.mp3", 0.79, lambda s: rub(s, 2, 1000, 4200, 0.5), -2),
    effect("pick_up_tissue.mp3", lambda: mix(whoosh(0.25, 1200, 4000), (0.1, 0.5 * rustle(0.25))), -4),
    effect("paper_pick_up.mp3", lambda: rustle(0.4), -4),
    effect("brushing_teeth.mp3", lambda: rub(3.11, 16, 1600, 5500, 0.5), -5),
    effect("ZUK_pipe_water.mp3", lambda: fade(water(2.11, 500, 2400), 0.06, 0.15), -3),
    effect("Trimmer.mp3", lambda: fade(motor(4.02, 118, 0.25, 3200), 0.06, 0.1), -7),
    effect("tweezers_close.mp3", lambda: series(0.04, [0.5 * clink(3100, 0.04), clink(2600, 0.07)]), -3),
    effect("laser2.mp3", lambda: series(0.2, [decay(tone(0.21, [1700, 800, 500], (1, 0.2), (45, 0.04)), 0.01, 2)] * 4), -6),
    *(effect(f"germsOut_{n}.mp3", lambda pitch=pitch: germ(pitch)) for n, pitch in enumerate((620, 780, 950), 1)),
    effect("beep.mp3", lambda: beep(C6, 0.18), -4),
    effect("beep_watch.mp3", lambda: series(0.13, [beep(G6, 0.07)] * 2), -4),
    effect("Ting.mp3", lambda: bell(E6), -3),
    effect("phonering.mp3", lambda: play(MARIMBA, "E5 G5 C6 G5 E5 G5 C6:2 r:4 " * 2, 0.125, 0.1)),

    # Baking
    effect("egg_crack.mp3", lambda: mix(knock(1200, 0.04), (0.16, crunch(0.14)), (0.45, 0.5 * squish(0.3)), (0.7, 0.6 * bubble(280)))),
    effect("butter_apply.mp3", lambda: fade(mix(0.4 * motor(1.15, 150), pulse(water(1.15, 300, 1400), 5, 0.6))), -4),
    loop("pouring-milk.mp3", 2, lambda s: pour(s, 330)),
    loop("sauce_pour.mp3", 2, lambda s: mix(grains(s, 900, 1800, 6000), 0.5 * noise(s, 900, 4000)), -3),
    loop("SaltSound.mp3", 0.8, lambda s: series(s / 2, [decay(grains(0.25, 1200, 3500, 8000), 0.03) for _ in range(2)]), -3),
    loop("spoon_stir.mp3", 1.0, lambda s: stir(s, 2)),
    effect("ovenopen.mp3", lambda: mix(knock(600, 0.06), (0.06, 0.25 * slide(0.3, 420, 560)), (0.34, 0.7 * thud(200)))),
    effect("maker_oven_open.mp3", lambda: mix(0.4 * whoosh(0.2, 900, 400), (0.16, thud()), (0.2, 0.5 * clink(900, 0.15)))),
    effect("maker_oven_on_off_button.mp3", lambda: series(0.07, [0.4 * knock(1500, 0.03)] * 3 + [knock(1000, 0.06)])),
    loop("oven_bake.mp3", 2, lambda s: mix(0.5 * motor(s, 100, 0.8, 600), series(0.25, [knock(1500, 0.03), knock(1200, 0.03)] * 4)), -4),
    effect("oven_ok.mp3", lambda: bell(G6, 1.8)),
]
