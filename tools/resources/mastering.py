"""Evens a sound's level and writes it as MP3."""
import tempfile
from pathlib import Path

import numpy as np

from .jobs import run_tool
from .synth import RATE, band, samples

PEAK_LIMIT_DB = -1.5


def loudness(sound):
    """The level in dBFS of the loudest 0.3 s, without the bass that a small speaker cannot play."""
    mono = sound.mean(axis=1) if sound.ndim > 1 else sound
    window = samples(0.3)
    energy = np.cumsum(band(np.pad(mono, window), 150) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _limit(sound, ceiling):
    """Ducks smoothly around the peaks that pass the ceiling, also across a loop's seam."""
    from scipy.ndimage import minimum_filter1d, uniform_filter1d  # Slow to load, so only when needed.

    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    width = samples(0.01) | 1
    gain = uniform_filter1d(minimum_filter1d(ceiling / np.maximum(peaks, ceiling), width, mode="wrap"), width, mode="wrap")
    return (sound.T * gain).T


def decode(mp3):
    """The samples of a file as a player hears them, a row for each frame."""
    wav = run_tool("lame", "--quiet", "--decode", mp3, "-")
    return np.frombuffer(wav[44:], "<i2").reshape(-1, wav[22]) / 32768


def write_mp3(sound, level_db, path):
    if not np.isfinite(sound).all() or not sound.any():
        raise ValueError("the sound is silent or not finite")
    limit = 10 ** (PEAK_LIMIT_DB / 20)
    # A sound that would need its peaks more than halved stays quieter instead.
    sound = sound * min(10 ** ((level_db - loudness(sound)) / 20), 2 * limit / np.abs(sound).max())
    sound, gain = _limit(sound, 0.9 * limit), 1
    mode = ["-m", "j", "-b", 160] if sound.ndim > 1 else ["-m", "m", "-b", 96]
    with tempfile.NamedTemporaryFile(suffix=".raw") as raw:
        while True:
            Path(raw.name).write_bytes(np.round(sound * gain * 32767).astype("<i2").tobytes())
            # Written to a file, it gets the header by which players drop the encoder's padding; loops need that.
            run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, *mode, raw.name, path)
            if np.abs(decode(path)).max() <= limit:
                return
            gain *= 0.9  # Encoding raised a peak.
