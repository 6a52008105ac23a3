"""Skeletons: those that a folder's skeletons.py lists in SKELETONS, each a JSON file, an atlas and a page.

Rigs and levels import the words of `rig` and `motion` from here.
"""
import sys
from functools import partial
from pathlib import Path

from ..jobs import Job, SourceError, file_digest, run_script
from .motion import Animation, Motion, cycle, fade, keys, move, show, stretch, swell, turn, wave
from .parts import PartSheets
from .rig import Bone, Part, Rig, RigError, Slot, mirrored

__all__ = ["Animation", "Bone", "Motion", "Part", "Rig", "Slot", "cycle", "fade", "keys", "mirrored", "move",
           "show", "stretch", "swell", "turn", "wave"]


def load(script):
    """Runs a skeletons.py, which may import from the folders of the sources, such as `cast`."""
    if (sources := str(script.resolve().parents[1])) not in sys.path:
        sys.path.append(sources)
    return run_script(script, lambda names: names["SKELETONS"])


def _write(skeleton, directory):
    from . import export

    export.write(skeleton, directory)


def jobs(folder):
    script = folder / "skeletons.py"
    if not script.exists():
        return
    code = [path for home in (folder, folder.parent / "cast", Path(__file__).parent) for path in sorted(home.glob("*.py"))]
    for skeleton in load(script):
        try:
            sheets = PartSheets(skeleton.sheets)
            drawings = [sheets.survey(part.id) for slot in skeleton.slots for part in skeleton.used(slot).values()]
        except RigError as error:
            raise SourceError(script, f"{skeleton.name}: {error}") from error
        yield Job(script, skeleton.outputs, [drawings, [file_digest(path) for path in code]], partial(_write, skeleton))
