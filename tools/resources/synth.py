"""Building blocks for sounds. A sound is an array of samples; times are seconds, pitches hertz.

Noise, and tones of a whole number of cycles, are periodic in their length, so they loop without a seam.
"""
import numpy as np

RATE = 44100

# The build seeds this from the file's name before it runs a recipe.
chance = np.random.RandomState()


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(count, points):
    """`count` values that pass through evenly spaced `points`, or stay at a single one."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def between(low, high):
    """A random value, even on a scale of octaves."""
    return float(np.exp(chance.uniform(np.log(low), np.log(high))))


def unit(sound):
    """The sound at a standard power, so that the factors in a mix mean what they say."""
    return sound * 0.3 / np.sqrt(np.mean(sound**2))


# Sources

def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """`pitch` is one value or a glide through several; `vibrato` is (rate, depth as a share)."""
    t = times(seconds)
    hertz = np.exp(curve(len(t), np.log(pitch))) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1) if n * hertz.max() < RATE / 2)


def noise(seconds, low=20, high=12000):
    return unit(band(chance.standard_normal(samples(seconds)), low, high))


def swept_noise(seconds, centres, octaves=0.6):
    """Noise whose band glides through `centres`."""
    place = curve(samples(seconds), np.log2(centres))
    steps = np.arange(place.min() - octaves, place.max() + octaves, 0.33)
    return unit(sum(noise(seconds, 2 ** (step - 0.2), 2 ** (step + 0.2)) * np.exp(-(((place - step) / octaves) ** 2))
                    for step in steps))


def struck(pitch, ring, modes):
    """A struck body that fades within `ring`; `modes` are (ratio to the pitch, level)."""
    t = times(ring)
    body = sum(level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-6 * np.sqrt(ratio) * t / ring)
               for ratio, level in modes if pitch * ratio < 14000)
    return fade(body, 0.001, ring / 5)


def bell(pitch, ring=0.9):
    return struck(pitch, ring, [(1, 1), (2, 0.25), (2.76, 0.2), (4.07, 0.08), (5.4, 0.05)])


def pluck(pitch, ring=0.4):
    return struck(pitch, ring, [(n, 1 / n**1.5) for n in range(1, 8)])


def bubble(pitch, seconds=None):
    """A bubble rings upwards as it nears the surface; large ones ring lower and longer."""
    seconds = seconds or 0.015 + 40 / pitch
    return decay(tone(seconds, [pitch, pitch * 1.7]), 0.002)


# Shaping

def band(sound, low=20, high=20000):
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def resonate(sound, *peaks):
    """Passes the sound through resonances of (pitch, width, level), as a mouth or a pipe does."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE)
    gain = sum(level / (1 + ((hertz - pitch) / width) ** 2) for pitch, width, level in peaks)
    return unit(np.fft.irfft(np.fft.rfft(sound) * gain, len(sound)))


def shape(sound, *levels):
    """Follows the evenly spaced levels."""
    return sound * curve(len(sound), levels)


def fade(sound, rise=0.02, fall=0.08):
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(1, np.minimum(t / rise, t[::-1] / fall))) ** 2


def decay(sound, rise=0.002, steepness=4):
    return fade(sound * np.exp(-steepness * np.linspace(0, 1, len(sound))), rise, len(sound) / RATE / 4)


def pulse(sound, count, depth=1):
    """Swells `count` times."""
    return sound * (1 - depth * np.cos(np.pi * count * np.arange(len(sound)) / len(sound)) ** 2)


def flutter(sound, rate, depth=0.5):
    """Wavers at random, about `rate` times a second."""
    return sound * np.exp(depth * noise(len(sound) / RATE, rate / 4, rate) / 0.3)


def reverb(sound, ring=0.8, wet=0.2):
    room = decay(noise(ring, 250, 6000), 0.015, 6)
    size = len(sound) + len(room)
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size), size)
    return mix(sound, wet * echo)


# Putting together

def mix(*parts):
    """Adds sounds; a part is a sound or (start, sound)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros((max(start + len(sound) for start, sound in placed), *placed[0][1].shape[1:]))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def series(step, sounds):
    return mix(*((index * step, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, rate, make):
    """`rate` sounds a second from `make()`, at random times and levels."""
    return mix(np.zeros(samples(seconds)),
               *((chance.uniform(0, seconds), between(0.25, 1) * make()) for _ in range(round(seconds * rate))))


def wrap(sound, seconds):
    """Folds what rings on after `seconds` back over the beginning, which makes a loop."""
    length = samples(seconds)
    return mix(np.zeros((length, *sound.shape[1:])), *(sound[at:at + length] for at in range(0, len(sound), length)))


def trim(sound, floor_db=-50):
    """Cuts the silence off both ends."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 10 ** (floor_db / 20))
    return fade(sound[max(0, heard[0] - samples(0.003)):heard[-1] + 1], 0.002, 0.01)
