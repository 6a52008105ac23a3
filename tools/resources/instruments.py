"""Sampled instruments, played by FluidSynth.

A score is words apart by blanks: "C5" or "F#4" a note, "C4+E4" a chord, "r" a rest, each one beat
long unless it ends in ":beats". Bar lines "|" are for the reader.
"""
import re
import struct
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from .jobs import run_tool
from .synth import RATE, fade, samples, trim

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = range(8, 13)
PIZZICATO, HARP, STRINGS, TRUMPET, FLUTE, KALIMBA = 45, 46, 49, 56, 73, 108

_TICKS = 1000  # In a second.
_TAIL = 2  # Seconds recorded after the last note.


@dataclass
class Part:
    instrument: int
    score: str
    velocity: int = 90
    pan: int = 0  # From -63, left, to 63.


def _key(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def _events(channel, part, beat, hold):
    yield 0, bytes([0xC0 + channel, part.instrument])
    yield 0, bytes([0xB0 + channel, 10, 64 + part.pan])
    yield 0, bytes([0xB0 + channel, 91, 70])  # Reverb
    now = 0
    for word in part.score.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        length = float(beats or 1) * beat
        for note in chord.split("+") if chord != "r" else ():
            yield now, bytes([0x90 + channel, _key(note), part.velocity])
            yield now + max(hold, length * 0.95), bytes([0x80 + channel, _key(note), 0])
        now += length


def _midi(events):
    track, last = b"", 0
    for seconds, message in events:
        delta = round(seconds * _TICKS) - last
        last += delta
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F]) + message
    # A file that names no tempo has two beats a second.
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS // 2) + b"MTrk" + struct.pack(">I", len(track)) + track


def ensemble(beat, *parts, hold=0):
    """Plays up to nine parts in stereo, at `beat` seconds a beat. A note is held `hold` seconds at least."""
    events = sorted((event for channel, part in enumerate(parts) for event in _events(channel, part, beat, hold)),
                    key=lambda event: event[0])
    events.append((events[-1][0] + _TAIL, b"\xff\x2f\x00"))
    with tempfile.TemporaryDirectory() as scratch:
        score, raw = Path(scratch, "score.mid"), Path(scratch, "sound.raw")
        score.write_bytes(_midi(events))
        run_tool("fluidsynth", "-niq", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                 "-o", "synth.reverb.room-size=0.5", "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, score)
        return np.fromfile(raw, np.float32).reshape(-1, 2)[:samples(events[-1][0])].astype(float)


def play(instrument, score, beat=0.07, hold=0.5):
    """A phrase on one instrument, in mono, with its peak at 1."""
    sound = ensemble(beat, Part(instrument, score), hold=hold).mean(axis=1)
    sound = trim(fade(sound[:-samples(_TAIL - 0.8)], 0.001, 0.7), -42)  # A harp would ring for seconds.
    return sound / np.abs(sound).max()
