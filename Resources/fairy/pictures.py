"""The side panel's thumbnails: each tool as it is offered, and faded under a tick once it is done."""
SHEET = "tools.svg"

# The middle of each tool's drawing, and the scale at which it fits its tile.
FITS = {1: (85, 80, .54), 2: (66, 52, .72), 3: (66, 72, .72), 4: (72, 52, .66), 5: (65, 66, .66),
        6: (68, 94, .54), 7: (0, 24, .78), 8: (65, 52, .76), 9: (66, 64, .68)}
TICK = '<use href="../shared/controls.svg#tick" x="94" y="88"/>'


def pictures():
    for number, (x, y, scale) in FITS.items():
        tool = f'<use href="#tool-{number}" transform="translate(60 55) scale({scale}) translate({-x} {-y})"/>'
        yield f"fairy_panel_tool_{number}.png", 120, 112, tool
        yield f"disable_tool_{number}.png", 120, 112, f'<g class="faded">{tool}</g>{TICK}'
