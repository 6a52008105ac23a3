"""Spoken lines, from a folder's voices.tsv: file, speaker, seconds to fit or "-", text."""
from dataclasses import dataclass

from . import mastering, speech, synth
from .jobs import Job, SourceError, file_digest

LEVEL_DB = -17


@dataclass
class Line:
    file: str
    speaker: str
    seconds: float | None
    text: str


def read_lines(table):
    for number, row in enumerate(table.read_text().splitlines(), 1):
        if not row.strip() or row.startswith("#"):
            continue
        try:
            file, speaker, seconds, text = row.split("\t")
            line = Line(file, speaker, None if seconds == "-" else float(seconds), text)
        except ValueError as error:
            raise SourceError(table, f"line {number}: expected file, speaker, seconds and text between tabs") from error
        if speaker not in speech.SPEAKERS:
            raise SourceError(table, f"line {number}: there is no speaker '{speaker}'")
        yield line


def jobs(folder):
    table = folder / "voices.tsv"
    code = [file_digest(module.__file__) for module in (mastering, speech, synth)]
    for line in read_lines(table) if table.exists() else ():
        def make(out, line=line):
            mastering.write_mp3(speech.say(line.speaker, line.text, line.seconds), LEVEL_DB, out / line.file)

        yield Job(table, [line.file], [repr(line), code], make)
