"""Animations, put together from small motions that add up.

A curve is a number or a function of the phase, which runs from 0 to 1 over the animation.
Distances and angles are those of the sheets: y points down and angles are clockwise degrees.
"""

import math
from dataclasses import dataclass


def wave(amplitude, cycles=1, phase=0.0):
    """Swings to either side of 0. Whole `cycles` loop without a jump."""
    return lambda t: amplitude * math.sin(2 * math.pi * (cycles * t + phase))


def swell(amplitude, cycles=1, phase=0.0):
    """Rises from 0 to `amplitude` and falls back."""
    return lambda t: amplitude * (1 - math.cos(2 * math.pi * (cycles * t + phase))) / 2


def keys(*points, cycles=1, phase=0.0):
    """Eases from each (phase, value) to the next, and holds the first and the last."""

    def curve(t):
        if cycles != 1 or phase:
            t = (t * cycles + phase) % 1
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                u = (t - t0) / (t1 - t0)
                return v0 + (v1 - v0) * u * u * (3 - 2 * u)
        return points[-1][1]

    return curve


def value_at(curve, t):
    return curve(t) if callable(curve) else curve


@dataclass(frozen=True)
class Motion:
    """Tracks of (channel, bone or slot, curve). Motions are joined with +."""

    tracks: tuple = ()

    def __add__(self, other):
        return Motion(self.tracks + other.tracks)

    def __mul__(self, weight):
        """The same with its bones' part weighted by a curve, to ease into a pose and out of it."""
        def weighted(curve):
            return lambda t: value_at(curve, t) * value_at(weight, t)

        return Motion(tuple((c, name, weighted(curve) if c in BONE_CHANNELS else curve)
                            for c, name, curve in self.tracks))

    def total(self, channel, target, t):
        return sum(value_at(curve, t) for c, name, curve in self.tracks
                   if (c, name) == (channel, target))

    def targets(self, *channels):
        return list(dict.fromkeys(name for c, name, _ in self.tracks if c in channels))

    def steps(self, slot):
        """The slot's (phase, attachment) steps; a later `show` replaces an earlier one."""
        found = [steps for c, name, steps in self.tracks if (c, name) == ("show", slot)]
        return found[-1] if found else ()


BONE_CHANNELS = ("angle", "x", "y", "wider", "taller")


def turn(bone, angle):
    return Motion((("angle", bone, angle),))


def move(bone, x=0, y=0):
    return Motion((("x", bone, x), ("y", bone, y)))


def stretch(bone, x=0, y=0):
    """Scales a bone by 1 + x and 1 + y."""
    return Motion((("wider", bone, x), ("taller", bone, y)))


def show(slot, *steps):
    """show(slot, "a") throughout, or show(slot, (0, "a"), (0.5, "b")). None shows nothing."""
    if len(steps) == 1 and not isinstance(steps[0], tuple):
        steps = ((0, steps[0]),)
    return Motion((("show", slot, steps),))


def cycle(slot, *attachments):
    """Shows the attachments one after another, each equally long."""
    return show(slot, *((i / len(attachments), name) for i, name in enumerate(attachments)))


def fade(slot, alpha):
    """Keys a slot's alpha, which then outlives the animation: never for a slot that a scene sets."""
    return Motion((("alpha", slot, alpha),))


class Animation:
    def __init__(self, seconds, *motions):
        self.seconds = seconds
        self.motion = sum(motions, Motion())

    def __add__(self, motion):
        return Animation(self.seconds, self.motion, motion)

    def lasting(self, seconds):
        return Animation(seconds, self.motion)
