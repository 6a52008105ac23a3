"""Particle files, from the dictionary PARTICLES of a folder's particles.py."""
import plistlib

from .jobs import Job, run_script


def _job(script, name, emitter):
    values = emitter.keys_and_values()
    text = plistlib.dumps(values)
    return Job(script, [name], text, lambda out: (out / name).write_bytes(text), needs=[values["textureFileName"]])


def jobs(folder):
    script = folder / "particles.py"
    if not script.exists():
        return []
    return run_script(script, lambda names: [_job(script, *entry) for entry in names["PARTICLES"].items()])
