"""What every kind of source shares: the job, the error, and a few helpers."""
import functools
import hashlib
import runpy
import subprocess
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence


class SourceError(Exception):
    """A fault in a source file, which stops the build."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


@dataclass
class Job:
    """Makes one or more files.

    `recipe` holds all that the result depends on, as strings, numbers, bytes and lists of them;
    the job runs only when that, or the module of its kind, has changed. `make` writes the
    outputs into the directory that it is given. It runs in a forked process, so it may be a closure.
    """

    source: Path
    outputs: Sequence[str]
    recipe: object
    make: Callable[[Path], None]
    needs: Sequence[str] = ()  # Files that the outputs name, which a full build must make too.


def digest(*values):
    return hashlib.sha256(repr(values).encode()).hexdigest()[:32]


@functools.cache
def file_digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()[:32]


def describe(error, source):
    """An exception as one line, with the line of `source` that raised it."""
    lines = [f.lineno for f in traceback.extract_tb(error.__traceback__) if f.filename == str(source)]
    return (f"line {lines[-1]}: " if lines else "") + f"{type(error).__name__}: {error}"


def run_script(source, then=lambda names: names, given=None):
    """Runs a Python source with the names in `given`, and returns `then` of its globals."""
    try:
        return then(runpy.run_path(str(source), given))
    except SourceError:
        raise
    except Exception as error:
        raise SourceError(source, describe(error, source)) from error


def run_tool(*command, feed=b"", env=None):
    """Runs a program and returns its output."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, env=env)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
