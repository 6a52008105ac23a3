"""The panel's thumbnails: each tool as it is offered, and faded under a tick once it is done."""
SHEET = "tools.svg"

# The middle of each tool's drawing, and the scale at which it fits its tile.
FITS = {1: (62, 92, .6), 2: (56, 86, .6), 3: (56, 101, .72), 4: (66, 80, .62), 5: (66, 64, .74),
        6: (64, 60, .76), 7: (62, 105, .52), 8: (64, 62, .76), 9: (76, 80, .68), 10: (0, -2, .86)}
TICK = '<use href="../shared/controls.svg#tick" x="102" y="102"/>'


def pictures():
    for number, (x, y, scale) in FITS.items():
        tool = f'<use href="#tool-{number}" transform="translate(62 61) scale({scale}) translate({-x} {-y})"/>'
        yield f"panelThumb_{number}_Vormi.png", 124, 124, tool
        yield f"panelBlackThumb_{number}_Vormi.png", 124, 124, f'<g class="faded">{tool}</g>{TICK}'
