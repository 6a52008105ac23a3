"""Particle files, from the dictionary PARTICLES of a folder's particles.py."""
import plistlib

from .jobs import Job, run_script


def jobs(folder):
    script = folder / "particles.py"
    if not script.exists():
        return
    files = run_script(script, lambda names: {name: plistlib.dumps(emitter.keys_and_values())
                                              for name, emitter in names["PARTICLES"].items()})
    for name, text in files.items():
        yield Job(script, [name], text, lambda out, name=name, text=text: (out / name).write_bytes(text))
