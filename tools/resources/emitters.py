"""Particle emitters and presets of them, for `from resources.emitters import *`.

Every preset takes any field of Emitter as a further argument. Angles are degrees, anticlockwise
from the right, and y points up. A texture "star" is the picture particle_star.png.
"""
import math
from dataclasses import dataclass

ENDLESS = -1
_SOURCE_ALPHA, _ONE_MINUS_SOURCE_ALPHA = 770, 771


@dataclass
class Emitter:
    """A pair is (value, variance), except for `area` and `gravity`, which are (x, y)."""

    texture: str
    rate: float  # Particles a second.
    life: tuple
    size: tuple
    colour: str = "#ffffff"  # Multiplies the texture.
    alpha: float = 1
    end_alpha: float = 0
    growth: float = 1  # The size at the end, as a share of that at the start.
    duration: float = ENDLESS
    angle: tuple = (90, 180)
    speed: tuple = (0, 0)
    area: tuple = (0, 0)  # Half the width and height of the source.
    gravity: tuple = (0, 0)
    outward: float = 0  # Acceleration away from the source.
    swirl: float = 0  # Acceleration around it.
    tilt: tuple = (0, 0)  # The texture's rotation, clockwise.
    spin: float = 0  # How far it may turn, either way.

    def keys_and_values(self):
        values = {
            "emitterType": 0,
            "textureFileName": f"particle_{self.texture}.png",
            "maxParticles": max(1, round(self.rate * self.life[0])),
            "blendFuncSource": _SOURCE_ALPHA,
            "blendFuncDestination": _ONE_MINUS_SOURCE_ALPHA,
        }
        reals = {"duration": self.duration}
        for axis, gravity, area in zip("xy", self.gravity, self.area):
            reals |= {f"gravity{axis}": gravity, f"sourcePosition{axis}": 0, f"sourcePositionVariance{axis}": area}
        reals |= {"radialAcceleration": self.outward, "radialAccelVariance": 0,
                  "tangentialAcceleration": self.swirl, "tangentialAccelVariance": 0}
        for key, (value, variance) in {
            "particleLifespan": self.life, "angle": self.angle, "speed": self.speed,
            "startParticleSize": self.size, "finishParticleSize": [size * self.growth for size in self.size],
            "rotationStart": self.tilt, "rotationEnd": (self.tilt[0], self.tilt[1] + self.spin),
        }.items():
            reals |= {key: value, key + "Variance": variance}
        red, green, blue = (byte / 255 for byte in bytes.fromhex(self.colour.removeprefix("#")))
        for end, alpha in ("start", self.alpha), ("finish", self.end_alpha):
            for channel, value in ("Red", red), ("Green", green), ("Blue", blue), ("Alpha", alpha):
                reals |= {f"{end}Color{channel}": value, f"{end}ColorVariance{channel}": 0}
        return values | {key: round(float(value), 3) for key, value in reals.items()}


def _about(value, share=0.3):
    return value, value * share


def _preset(changes, **fields):
    return Emitter(**fields | changes)


def burst(texture, radius=150, size=44, **changes):
    """Flies apart once, slowing and shrinking."""
    return _preset(changes, texture=texture, duration=0.3, rate=60, life=_about(0.85, 0.2), size=_about(size), growth=0.3,
                   end_alpha=0.6, speed=_about(radius * 1.6, 0.4), outward=-radius * 1.1, gravity=(0, -radius * 0.4),
                   area=(radius / 12, radius / 12), tilt=(0, 25), spin=140)


def sparkle(texture="sparkle", area=(20, 20), size=28, **changes):
    """Glitters in one place, or leaves a trail when moved."""
    return _preset(changes, texture=texture, rate=24, life=_about(0.7), size=_about(size, 0.4), growth=0.1, end_alpha=0.7,
                   speed=_about(25, 0.8), area=area, spin=90)


def spray(colour, to, texture="mist", size=14, fan=14, **changes):
    """A widening jet that reaches the point `to`."""
    life = 0.35
    return _preset(changes, texture=texture, colour=colour, rate=110, life=_about(life, 0.2), size=_about(size), growth=3.4,
                   alpha=0.9, end_alpha=0.1, angle=(math.degrees(math.atan2(to[1], to[0])), fan),
                   speed=_about(math.hypot(*to) / life, 0.2), tilt=(0, 180))


def stream(colour, to, size=18, texture="blob", **changes):
    """An unbroken pour that falls in an arc and ends at the point `to`."""
    life = math.sqrt(-to[1] / 750)
    x, y = to[0] / life, 0.45 * to[1] / life
    return _preset(changes, texture=texture, colour=colour, rate=120, life=_about(life, 0.04), size=_about(size, 0.1),
                   growth=0.85, end_alpha=1, angle=(math.degrees(math.atan2(y, x)), 1), speed=_about(math.hypot(x, y), 0.12),
                   gravity=(0, 1.1 * to[1] / life**2), area=(1, size / 5))


def sprinkle(colour, to, size=16, texture="grains", **changes):
    """A loose pour of grains or pieces."""
    emitter = stream(colour, to, size, texture)
    loose = {"rate": 80, "angle": (emitter.angle[0], 14), "area": (6, 4), "tilt": (0, 180), "growth": 1}
    return _preset(loose | changes, **vars(emitter))


def smoke(colour, size=60, rise=70, texture="puff", **changes):
    """Puffs that swell as they rise."""
    return _preset(changes, texture=texture, colour=colour, rate=10, life=_about(1.5, 0.2), size=_about(size), growth=1.8,
                   alpha=0.85, angle=(90, 25), speed=_about(rise / 1.5), area=(size / 2, size / 4), tilt=(0, 30), spin=30)


def steam(width=50, rise=150, **changes):
    wisps = {"area": (width, 6), "angle": (90, 10), "rate": 8, "alpha": 1, "spin": 0, "tilt": (0, 10)}
    return smoke("#ffffff", 60, rise, "steam", **wisps | changes)


def drops(colour, fall, size=16, **changes):
    """Drips, one after the other."""
    return _preset(changes, texture="drop", colour=colour, rate=4, life=(0.5, 0), size=_about(size, 0.1), end_alpha=1,
                   angle=(-90, 2), speed=(fall / 2, 0), gravity=(0, -6 * fall))


def bubbles(colour="#ffffff", area=(25, 12), size=22, rise=60, **changes):
    return _preset(changes, texture="bubble", colour=colour, rate=16, life=_about(0.9), size=_about(size, 0.5), growth=1.4,
                   end_alpha=0.3, angle=(90, 45), speed=_about(rise, 0.5), area=area)


def confetti(texture="confetti", size=70, **changes):
    """Flutters down the whole screen from its top edge."""
    return _preset(changes, texture=texture, duration=2.5, rate=40, life=_about(3.2, 0.15), size=_about(size), end_alpha=0.8,
                   angle=(-90, 25), speed=_about(230, 0.4), gravity=(0, -90), area=(500, 10), tilt=(0, 180), spin=400)


def rain(**changes):
    return _preset(changes, texture="streak", rate=110, life=(1.25, 0.1), size=_about(64), end_alpha=0.7,
                   angle=(-100, 1), speed=_about(900, 0.12), area=(600, 0), tilt=(10, 0))
