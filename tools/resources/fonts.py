"""Fonts, from a folder's fonts.tsv: the name that the game asks for, and the installed file to copy."""
import shutil
from pathlib import Path

from .jobs import Job, SourceError, file_digest


def jobs(folder):
    table = folder / "fonts.tsv"
    for row in table.read_text().splitlines() if table.exists() else ():
        if row and not row.startswith("#"):
            name, _, font = row.partition("\t")
            if not Path(font).is_file():
                raise SourceError(table, f"the font '{font}' is not installed")
            yield Job(table, [name], file_digest(font), lambda out, n=name, f=font: shutil.copyfile(f, out / n))
