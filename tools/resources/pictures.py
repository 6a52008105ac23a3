"""Pictures: those of a folder's sheets, and those that its pictures.py generates."""
from html import escape

from . import sheets
from .jobs import Job, SourceError, file_digest, run_script


def _job(sheet, picture):
    name = picture.get("id", "")
    if not name.endswith(".png"):
        raise SourceError(sheet.path, f"a picture's id must be its file's name, not '{name}'")
    document = sheet.picture_document(picture)
    fonts = file_digest(sheets.FONT_CONFIG) if "<text" in document else None
    return Job(sheet.path, [name], [document, fonts], lambda out: sheets.save_png(sheets.render(document), out / name))


def _generated(script):
    def collect(names):
        base = sheets.load(script.with_name(names["SHEET"])) if "SHEET" in names else None
        for name, width, height, body in names["pictures"]():
            picture = f'<svg id="{escape(name)}" width="{width}" height="{height}">{body}</svg>'
            yield sheets.generated(script, picture, base)

    return run_script(script, lambda names: list(collect(names)))


def jobs(folder):
    found = [sheets.load(path) for path in sorted(folder.glob("*.svg"))]
    if (script := folder / "pictures.py").exists():
        found += _generated(script)
    return [_job(sheet, picture) for sheet in found for picture in sheet.pictures]
