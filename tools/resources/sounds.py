"""Effects and music, from the list SOUNDS of a folder's sounds.py."""
import types
import zlib
from dataclasses import dataclass
from typing import Callable

from . import foley, instruments, mastering, speech, synth
from .jobs import Job, file_digest, run_script

EFFECT_DB, LOOP_DB = -22, -25


@dataclass
class Sound:
    file: str
    recipe: Callable
    level_db: float
    loop_seconds: float | None = None


def effect(file, recipe, db=0):
    """A sound that plays once: `recipe()` makes it, and `db` sets it apart from the common level."""
    return Sound(file, recipe, EFFECT_DB + db)


def loop(file, seconds, recipe, db=0):
    """A sound that repeats: `recipe(seconds)` makes it, and what rings on is folded into its start."""
    return Sound(file, recipe, LOOP_DB + db, seconds)


def _code(code, names, seen):
    """Stands for a function's code and what it uses of its file, but not for its place in that file."""
    constants = [_code(c, names, seen) if isinstance(c, types.CodeType) else c for c in code.co_consts]
    used = [_value(names[name], seen) for name in code.co_names if name in names]
    return code.co_code, code.co_names, constants, used


def _value(value, seen=()):
    if isinstance(value, types.ModuleType):
        return value.__name__
    if isinstance(value, types.FunctionType):
        if value in seen or value.__module__.startswith(__package__):
            return value.__qualname__
        seen = (*seen, value)
        bound = [cell.cell_contents for cell in value.__closure__ or ()], value.__defaults__
        return _code(value.__code__, value.__globals__, seen), _value(bound, seen)
    if isinstance(value, (list, tuple)):
        return [_value(item, seen) for item in value]
    return "chance" if value is synth.chance else repr(value)


def _make(sound, out):
    synth.chance.seed(zlib.crc32(sound.file.encode()))
    seconds = sound.loop_seconds
    samples = synth.wrap(sound.recipe(seconds), seconds) if seconds else synth.trim(sound.recipe())
    mastering.write_mp3(samples, sound.level_db, out / sound.file)


def jobs(folder):
    script = folder / "sounds.py"
    code = [file_digest(module.__file__) for module in (foley, instruments, mastering, speech, synth)]
    for sound in run_script(script, lambda names: names["SOUNDS"]) if script.exists() else ():
        recipe = [_value(sound.recipe), sound.level_db, sound.loop_seconds, code]
        yield Job(script, [sound.file], recipe, lambda out, sound=sound: _make(sound, out))
