"""Everyday sounds, for recipes to vary and mix. Those that go on steadily have no fades, so that they loop."""
from .synth import (band, bell, between, bubble, chance, decay, fade, flutter, mix, noise, pulse, resonate, samples,
                    scatter, series, shape, struck, swept_noise, tone, unit)

# All tuned sounds keep to the five notes C D E G A, so that any of them go with each other and the tune.
C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.0
C6, D6, E6, G6, A6 = (2 * pitch for pitch in (C5, D5, E5, G5, A5))


# Touches

def tick(low=1500, high=6000, seconds=0.012):
    return decay(noise(seconds, low, high), 0.0005)


def knock(pitch=500, ring=0.12):
    """On wood."""
    return mix(struck(pitch, ring, [(1, 1), (1.58, 0.4), (2.57, 0.3), (4.2, 0.12)]), 0.6 * tick(pitch, 4000))


def clink(pitch=2400, ring=0.25):
    """On glass or metal."""
    return mix(struck(pitch, ring, [(1, 1), (1.51, 0.5), (2.32, 0.4), (3.1, 0.2)]), 0.5 * tick())


def thud(pitch=170, seconds=0.16):
    return mix(decay(tone(seconds, [pitch * 1.6, pitch, pitch * 0.8], (1, 0.4, 0.15))), decay(noise(0.06, 200, 1200)))


def pop(pitch=500):
    return mix(decay(tone(0.09, [pitch * 0.7, pitch * 1.4, pitch * 1.8], (1, 0.15))), 0.4 * tick(800, 3500, 0.008))


def blip(*pitches, step=0.06):
    """Soft mallet notes."""
    return series(step, [struck(pitch, 0.25, [(1, 1), (2, 0.1), (4, 0.2)]) for pitch in pitches])


def beep(pitch, seconds=0.12):
    return fade(tone(seconds, pitch, (1, 0, 0.1)), 0.005, 0.02)


def snip():
    return mix(shape(swept_noise(0.09, [2500, 5500]), 0, 0.5, 1), (0.085, 0.7 * clink(between(2700, 3000), 0.06)))


def chop(pitch=300):
    """A knife through something crisp, onto a board."""
    return mix(0.7 * shape(grains(0.09, 900, 1200, 5000), 0.2, 1, 0.5), (0.08, knock(pitch, 0.11)))


def steps(count, step, pitch=260):
    return series(step, [mix(knock(pitch * (1.12 if n % 2 else 1), 0.08), (0.05, 0.5 * decay(noise(0.08, 500, 2500))))
                         for n in range(count)])


# Movement

def whoosh(seconds, *centres):
    return shape(swept_noise(seconds, centres), 0, 0.35, 1, 0.6, 0.2, 0)


def slide(seconds, *pitches):
    """A slide whistle."""
    return fade(tone(seconds, pitches, (1, 0.12, 0.04), (7, 0.01)), 0.03, seconds / 2)


def boing(pitch=260, seconds=0.35):
    return decay(tone(seconds, [pitch, pitch * 1.8, pitch * 2.1], (1, 0.45, 0.2, 0.08), (17, 0.09)), 0.005, 3)


def twinkle(seconds, rate=22):
    return shape(scatter(seconds, rate, lambda: bell(2 * chance.choice([C6, D6, E6, G6, A6]), 0.35)), 1, 0.8, 0.3)


# Stuff

def grains(seconds, rate=400, low=2500, high=8000):
    """Sugar, seeds or crumbs."""
    def grain():
        pitch = between(low, high)
        return struck(pitch, between(0.004, 0.012), [(1, 1), (1.37, 0.6)])

    return unit(scatter(seconds, rate, grain))


def rub(seconds, strokes=2, low=500, high=2500, roughness=0.3):
    """To and fro, the back stroke a little duller."""
    length = seconds / strokes
    return series(length, [pulse(flutter(noise(length, low * tint, high * tint), 90, roughness), 1)
                           for tint in ([1, 0.78] * strokes)[:strokes]])


def rustle(seconds):
    return fade(mix(flutter(noise(seconds, 1200, 6000), 30, 0.8), 0.6 * grains(seconds, 150, 1500, 5000)), 0.04, seconds / 2)


def spray(seconds, low=3000, high=8000):
    return mix(0.5 * tick(900, 3000), fade(shape(noise(seconds, low, high), 1, 0.85, 0.6), 0.02, seconds / 3))


def bubbling(seconds, rate, low, high):
    return unit(scatter(seconds, rate, lambda: bubble(between(low, high))))


def water(seconds, low=500, high=3000, hiss=0.35):
    return mix(bubbling(seconds, 220, low, high), hiss * flutter(noise(seconds, low * 2, high * 2), 25, 0.25))


def pour(seconds, pitch=300, glugs=7):
    """From a bottle; the thicker the liquid, the lower the pitch."""
    count = round(seconds * glugs)
    gurgle = series(seconds / count, [between(0.6, 1) * bubble(pitch * between(0.85, 1.3)) for _ in range(count)])
    return mix(gurgle, 0.45 * water(seconds, pitch * 1.5, pitch * 7, 0.2))


def squish(seconds, *centres):
    """Cream or anything else soft and wet."""
    smear = flutter(swept_noise(seconds, centres or (600, 1500, 800)), 45, 0.6)
    return shape(mix(unit(smear), 0.5 * bubbling(seconds, 60, 700, 2500)), 0, 1, 0.8, 0.5, 0)


def stir(seconds, turns, pitch=1900):
    """A spoon going round in a bowl of liquid."""
    return mix(pulse(water(seconds, 300, 1300, 0.3), turns, 0.75),
               *(((n + 0.5) * seconds / turns, 0.4 * clink(pitch * between(0.97, 1.03), 0.14)) for n in range(turns)))


def motor(seconds, pitch, air=0.4, brightness=2500):
    whole = round(pitch * seconds) / seconds
    hum = unit(band(tone(seconds, whole, [between(0.5, 1) / n**0.7 for n in range(1, 40)]), 120, brightness))
    return flutter(hum, 20, 0.08) + air * noise(seconds, 400, brightness * 1.5)


def flames(seconds, crackles=25):
    return mix(flutter(noise(seconds, 120, 800), 8, 0.35), 3 * scatter(seconds, crackles, lambda: tick(between(700, 2500))))


def rumble(seconds, high=300):
    return decay(flutter(noise(seconds, 45, high), 9, 0.5), seconds / 10, 3)


# People

def gulp(pitch=210):
    return mix(0.3 * tick(600, 2000), (0.02, decay(tone(0.16, [pitch * 1.5, pitch, pitch * 2.2], (1, 0.5, 0.2)), 0.02, 2)))


def slurp(seconds):
    return fade(mix(flutter(swept_noise(seconds, [900, 1500, 2600], 0.4), 55, 0.6), 0.5 * bubbling(seconds, 90, 700, 2200)))


def crunch(seconds=0.2, high=4500):
    return mix(decay(grains(seconds, 700, 600, high), 0.004, 3), 0.2 * thud(150, 0.1))


def cough(seconds, pitch=150):
    """A burst of breath, then a short voiced tail, through an open mouth."""
    breath = decay(noise(seconds, 200, 5000), 0.006, 4)
    voice = shape(flutter(tone(seconds, [pitch * 1.4, pitch, pitch * 0.75], [1 / n for n in range(1, 25)]), 80), 0, 0.1, 0.07, 0.02, 0)
    return fade(resonate(breath + voice, (580, 160, 1), (1350, 220, 0.7), (2500, 350, 0.35)), 0.003, 0.05)


def applause(seconds, people=14):
    def person():
        pitch, step = between(800, 2000), between(0.19, 0.28)
        return mix(*((chance.uniform(0, 0.03) + start, between(0.5, 1) * tick(pitch * 0.7, pitch * 2, 0.035))
                     for start in (n * step for n in range(int(seconds / step)))))

    crowd = mix(*((chance.uniform(0, 0.3), person()) for _ in range(people)))
    return unit(fade(crowd[:samples(seconds)], 0.1, seconds / 2))
