"""The speakers: a synthesiser reads the text, and Praat gives it the character's pitch and size."""
import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np

from .jobs import run_tool
from .synth import RATE, samples, trim


@dataclass(frozen=True)
class Speaker:
    voice: str  # "slt" is Festival's; the others are Flite's.
    pitch: float  # The median, in hertz.
    lilt: float  # Widens the melody of the sentence.
    formants: float  # Above 1 makes a smaller, younger speaker.
    speed: float = 1


SPEAKERS = {
    "vuvo": Speaker("slt", pitch=218, lilt=1.5, formants=1.035),
    "mother": Speaker("slt", pitch=165, lilt=1.3, formants=0.96),
    "praise": Speaker("slt", pitch=195, lilt=2.0, formants=1.0, speed=0.82),
    "zuvu": Speaker("rms", pitch=128, lilt=1.2, formants=1.05),
    "waiter": Speaker("awb", pitch=108, lilt=1.2, formants=0.98),
}

# A line is hurried or slowed only this far to fit its time; beyond, it stops sounding like speech.
_SLOWEST, _FASTEST = 0.82, 1.25
_LONGEST_PAUSE = 0.22

_FESTIVAL = """(begin (voice_cmu_us_slt_arctic_hts)
                      (set! hts_engine_params (cons '("-r" {speed}) hts_engine_params)))"""

_PRAAT = """random_initializeWithSeedUnsafelyButPredictably: 1
Read from file: "read.wav"
Scale peak: 0.5
Change gender: {floor}, 400, {s.formants}, {s.pitch}, {s.lilt}, 1
Save as WAV file: "changed.wav"
"""


def _read(speaker, text, speed, wav):
    if speaker.voice == "slt":
        run_tool("text2wave", "-eval", _FESTIVAL.format(speed=speed), "-o", wav, feed=text.encode())
    else:
        run_tool("flite", "-voice", speaker.voice, "--setf", f"duration_stretch={1 / speed}", "-t", text, "-o", wav)


def _load(wav):
    """Reads a recording without the silence around it, and with long pauses shortened."""
    raw = run_tool("sox", "-R", wav, "-t", "f32", "-", "gain", "-3", "highpass", 80, "rate", RATE)
    sound = trim(np.frombuffer(raw, np.float32).astype(float), -36)
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.015)
    keep, half = np.ones(len(sound), bool), samples(_LONGEST_PAUSE / 2)
    for gap in np.flatnonzero(np.diff(heard) > 2 * half):
        keep[heard[gap] + half:heard[gap + 1] - half] = False
    return sound[keep]


def _read_in_time(speaker, text, seconds, wav):
    """Length is not quite in proportion to speed, so it may take a few readings."""
    speed = speaker.speed
    for _ in range(4):
        _read(speaker, text, speed, wav)
        excess = len(_load(wav)) / samples(seconds) if seconds else 1
        better = round(min(max(speed * excess, _SLOWEST), _FASTEST), 3)
        if abs(excess - 1) < 0.03 or better == speed:
            return
        speed = better


def say(name, text, seconds=None, **changes):
    """`text` in the voice of a speaker, about `seconds` long if given. `changes` alter the speaker."""
    speaker = replace(SPEAKERS[name], **changes)
    with tempfile.TemporaryDirectory() as scratch:
        wav, script = Path(scratch, "read.wav"), Path(scratch, "change.praat")
        _read_in_time(speaker, text, seconds, wav)
        script.write_text(_PRAAT.format(s=speaker, floor=110 if speaker.voice == "slt" else 65))
        run_tool("praat_nogui", "--no-pref-files", "--run", script)
        return _load(Path(scratch, "changed.wav"))
