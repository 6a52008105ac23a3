"""The driver: collects jobs, runs those that the cache lacks, and fills the output directory."""
import argparse
import importlib
import json
import multiprocessing
import os
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .jobs import SourceError, describe, digest, file_digest

PACKAGE = Path(__file__).resolve().parent
ROOT = PACKAGE.parent.parent

# Each is a module of this package whose `jobs(folder)` yields the jobs of one folder of sources.
# The slow kinds come first, so that the quick ones fill the gaps at the end.
KINDS = ["sounds", "voices", "skeletons", "pictures", "particles", "fonts"]


class BuildFailed(Exception):
    """Its arguments are the faults, one line each."""


def plan(folders, is_whole):
    """Returns the folders' jobs by the key under which the cache holds their results."""
    planned, owners, faults = {}, {}, []
    for kind in (importlib.import_module(f".{name}", __package__) for name in KINDS):
        for folder in folders:
            try:
                for job in kind.jobs(folder):
                    for name in job.outputs:
                        if Path(name).name != name:
                            raise SourceError(job.source, f"{name} is not a plain file name")
                        if name in owners:
                            faults.append(f"{job.source}: {name} is also made by {owners[name]}")
                        owners[name] = job.source
                    planned[digest(file_digest(kind.__file__), list(job.outputs), job.recipe)] = job
            except SourceError as error:
                faults.append(str(error))
    if is_whole and not faults:
        faults = [f"{job.source}: {job.outputs[0]} needs {name}, which nothing makes"
                  for job in planned.values() for name in job.needs if name not in owners]
    if faults:
        raise BuildFailed(*faults)
    return planned


_pending = {}  # The workers inherit this by forking, so jobs need not be picklable.


def _make(entry):
    """Fills one entry of the cache, which appears whole or not at all. Returns a fault or None."""
    job = _pending[entry]
    scratch = Path(tempfile.mkdtemp(prefix="making-", dir=entry.parent))
    try:
        job.make(scratch)
        for name in job.outputs:
            if not (scratch / name).is_file():
                raise RuntimeError(f"{name} was not written")
        scratch.chmod(0o755)
        try:
            scratch.rename(entry)
        except OSError:
            if not entry.is_dir():  # Otherwise another build was quicker.
                raise
    except Exception as error:
        return f"{job.source}: {job.outputs[0]}: {describe(error, job.source)}"
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return None


def fill_cache(planned, cache, workers):
    """Runs the jobs whose results the cache lacks, and returns their number."""
    cache.mkdir(parents=True, exist_ok=True)
    _pending.clear()
    _pending.update({cache / key: job for key, job in planned.items() if not (cache / key).is_dir()})
    if _pending:
        with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
            faults = [fault for fault in pool.map(_make, _pending) if fault]
        if faults:
            raise BuildFailed(*faults)
    return len(_pending)


def fingerprint(sources):
    """Stands for every source and for the build's own code."""
    files = [path for top in (sources, PACKAGE) for path in sorted(top.rglob("*"))]
    return digest([(str(f), file_digest(f)) for f in files if f.is_file() and f.suffix != ".pyc"])


def replace_file(target, write):
    """A game that is running meanwhile never sees half a file."""
    partial = target.with_name(f".{os.getpid()}.partial")
    write(partial)
    partial.replace(target)


def build(sources, only, out, cache, workers):
    """Brings `out` up to date with the folders in `only`, or with all. Returns a summary."""
    manifest_file = out.with_name(out.name + ".manifest")
    manifest = json.loads(manifest_file.read_text()) if manifest_file.exists() else {}
    installed = manifest.get("files", {})
    state = fingerprint(sources)
    if manifest.get("complete") == state and all((out / name).exists() for name in installed):
        return f"{len(installed)} files are up to date"

    folders = [sources / name for name in only] or sorted(f for f in sources.iterdir() if f.is_dir())
    planned = plan(folders, is_whole=not only)
    made = fill_cache(planned, cache, workers)

    def record(files, complete):
        text = json.dumps({"complete": complete, "files": files}, indent=0)
        replace_file(manifest_file, lambda path: path.write_text(text))

    wanted = {name: key for key, job in planned.items() for name in job.outputs}
    changed = [name for name in wanted if installed.get(name) != wanted[name] or not (out / name).exists()]
    out.mkdir(parents=True, exist_ok=True)
    record(installed | dict.fromkeys(changed), None)  # In case we are interrupted.
    for name in changed:
        replace_file(out / name, lambda path: shutil.copyfile(cache / wanted[name] / name, path))
    if only:
        record(installed | wanted, None)
    else:
        for name in installed.keys() - wanted.keys():
            (out / name).unlink(missing_ok=True)
        record(wanted, state)
    return f"{len(wanted)} files, {len(changed)} updated, {made} jobs run"


def main():
    parser = argparse.ArgumentParser(description="Builds the game's resources.")
    parser.add_argument("folders", nargs="*", metavar="FOLDER", help="build only these folders of the sources")
    parser.add_argument("--out", type=Path, default=ROOT / "build/Resources")
    parser.add_argument("--sources", type=Path, default=ROOT / "Resources")
    parser.add_argument("-j", type=int, default=os.cpu_count(), metavar="N", help="jobs to run at once")
    options = parser.parse_args()
    sources = options.sources.resolve()
    only = sorted({Path(name).name for name in options.folders})
    for name in only:
        if not (sources / name).is_dir():
            parser.error(f"{sources} has no folder {name}")
    cache = Path(os.environ.get("QUILLMERE_RESOURCE_CACHE") or ROOT / "build/resource-cache")

    sys.dont_write_bytecode = True
    start = time.monotonic()
    try:
        summary = build(sources, only, options.out.resolve(), cache.resolve(), options.j)
    except BuildFailed as failure:
        print(*(f"error: {fault}" for fault in dict.fromkeys(failure.args)), sep="\n", file=sys.stderr)
        return 1
    print(f"Resources: {summary} ({time.monotonic() - start:.1f} s)")
    return 0
