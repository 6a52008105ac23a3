"""The tray's thumbnails, and the three germs in the tweezers and on the plate."""
SHEET = "tools.svg"

# The middle of each tool's drawing, and the scale and angle at which it fits its tile.
FITS = {1: (80, -24, .5, 2), 2: (0, -54, .86, 0), 3: (0, 17, .72, 0), 4: (0, 8, .68, 32), 5: (0, 24, .62, 54),
        6: (0, 8, .64, 54), 7: (0, 0, .86, 42), 8: (0, 0, .76, 46), 9: (-6, -4, .62, 20), 10: (1, -1, 1, 0),
        11: (0, 2, .62, 0)}
# Where each germ lies on the sheet of the boy's head.
GERMS = {1: (-33.6, -463.2), 2: (-1.8, -467.5), 3: (-37.6, -476)}


def germ(number, scale):
    x, y = GERMS[number]
    return f'<use href="../cast/zuvu_head.svg#zuvu_germ_{number}" transform="scale({scale}) translate({-x} {-y})"/>'


def pictures():
    for number, (x, y, scale, angle) in FITS.items():
        fit = f"translate(76 65) rotate({angle}) scale({scale}) translate({-x} {-y})"
        yield f"QMFM_ToolThumb_{number}.png", 152, 136, f'<use href="#tile"/><use href="#tool-{number}" transform="{fit}"/>'
    for number in GERMS:
        held = f'<use href="#tool-7" x="50" y="98"/><g transform="translate(50 165)">{germ(number, 3.3)}</g>'
        yield f"QMFM_Placker_Use_{number}.png", 100, 196, held
        shadow = '<ellipse class="shadow" cy="19" rx="26" ry="9"/>'
        yield f"QMFM_InP_Germs_{number}.png", 64, 64, f'<g transform="translate(32 32)">{shadow}{germ(number, 3.3)}</g>'
