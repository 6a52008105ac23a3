"""Draws single elements of a character's sheets, each cropped to what it covers."""
import math

from .. import sheets
from .rig import RigError

REACH = 1400  # No part lies further from the origin than this.
SURVEY_SCALE = 0.125


class PartSheets:
    """Sheets, or their paths, searched for a part from the last to the first."""

    def __init__(self, sources):
        self.sheets = [s if isinstance(s, sheets.Sheet) else sheets.load(s) for s in reversed(sources)]

    def _home(self, part):
        for sheet in self.sheets:
            if part in sheet.elements:
                return sheet
        raise RigError(f'no sheet has the part "{part}"')

    def survey(self, part):
        """A document of the part, small, with all the room around it."""
        return self._home(part).document([part], (-REACH, -REACH, 2 * REACH, 2 * REACH), SURVEY_SCALE)

    def draw(self, part, scale):
        """Returns the picture, with a clear border, and its centre in the sheet's units."""
        rough = sheets.render(self.survey(part)).getchannel("A").getbbox()
        if not rough:
            raise RigError(f'the part "{part}" draws nothing')
        x0, y0, x1, y1 = (math.floor(((edge + margin) / SURVEY_SCALE - REACH) * scale)
                          for edge, margin in zip(rough, (-3, -3, 3, 3)))
        box = [pixels / scale for pixels in (x0, y0, x1 - x0, y1 - y0)]
        picture = sheets.render(self._home(part).document([part], box, scale))
        left, top, right, bottom = picture.getchannel("A").getbbox()
        centre = ((x0 + (left + right) / 2) / scale, (y0 + (top + bottom) / 2) / scale)
        return picture.crop((left - 1, top - 1, right + 1, bottom + 1)), centre
