"""The lab's families of pictures: tool icons, apparatus in its several roles, and splashes, soot and foam."""
import math
import random

SHEET = "apparatus.svg"

# The middle of each tool's drawing, and the scale and the turn with which it fits its button.
ICON_FITS = {1: (76, 132, .41, 10), 2: (38, 100, .52, 22), 3: (88, 100, .48, 0), 4: (114, 70, .52, -18),
             5: (84, 70, .8, 0), 6: (70, 72, .76, 0), 7: (62, 98, .5, 8), 8: (76, 60, .68, 0)}

# Width and height in place; how far its base lies below the top; the scale on the tray; and how far the story's
# point lies from the play scene's, where it must not show.
APPARATUS = {1: (116, 172, 156, .8, (0, 0)), 2: (90, 172, 101, 1.15, (2, -5)),
             3: (104, 132, 119, 1, (0, 0)), 4: (80, 216, 206, .78, (-4, -3))}
ON_THE_STAND = 2
HEIGHTS = {1: 146, 2: 94, 3: 113, 4: 149}

# What the story throws is splashes, but for these. Offsets keep the dirt on the pupils and off their eyes and mouths.
SOOTY_BITS = {9: (22, 0, 0), 10: (19, -4, -18), 11: (18, -24, -16), 12: (16, 20, 2), 13: (19, -20, 14)}
SPLASH_OFFSETS = {1: (0, 10)}
# The radius and the offset of each patch of soot in the play scene.
SOOT = {1: (22, 0, 0), 2: (16, -8, 16), 3: (19, 12, 12), 4: (19, -6, -16), 5: (25, 0, 0),
        6: (21, 0, 0), 7: (15, 24, -2), 8: (18, -2, -8), 9: (19, -12, -21), 10: (22, 0, 0)}


def around(dice, count, radius_of, squash=1):
    """Points on a ring, unevenly spaced."""
    start = dice.uniform(0, math.tau)
    for i in range(count):
        angle, radius = start + math.tau * (i + dice.uniform(-.2, .2)) / count, radius_of(i)
        yield radius * math.cos(angle), radius * math.sin(angle) * squash


def blob(points):
    """A smooth closed path that bends towards each of the points."""
    points = list(points)
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{curves}Z"


def discs(circles):
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>' for x, y, r in circles)


def centred(name, width, height, body, x=0, y=0):
    return name, width, height, f'<g transform="translate({width / 2 + x} {height / 2 + y})">{body}</g>'


def splash(dice):
    outline = blob(around(dice, 14, lambda i: dice.uniform(34, 43) if i % 2 else dice.uniform(15, 20), .68))
    drops = discs((x, y, dice.uniform(2, 3.4)) for x, y in around(dice, 4, lambda i: 37, .7))
    return (f'<g class="plum" stroke-width="2"><path d="{outline}"/><g stroke-width="1.4">{drops}</g></g>'
            '<path class="shine" style="stroke-width:3" d="M-13-2Q-10-8-2-8M5-7h0"/>')


def soot(dice, radius):
    haze, core = (blob(around(dice, 12, lambda i: radius * size * dice.uniform(*((1, 1.3) if i % 2 else (.7, .85))), .85))
                  for size in (1.1, .75))
    specks = discs((x, y, dice.uniform(1.2, 2.6)) for x, y in around(dice, 6, lambda i: radius * dice.uniform(1.2, 1.4), .85))
    smears = (f'<path d="M-17-5Q-4-12 13-9M-21 3Q0-4 21-1M-12 10Q2 5 16 8" '
              f'transform="rotate({dice.randint(-40, 10)}) scale({radius / 21:.2f})"/>')
    # The rim of pale ash lets it show on dark hair.
    return (f'<path class="soft" d="{haze}" fill="#bfc0cc" opacity=".8" transform="scale(1.12)"/>'
            f'<g fill="#4a4c5c"><path d="{haze}" opacity=".5"/>'
            f'<path d="{core}" opacity=".35"/><g opacity=".75">{specks}</g></g>'
            f'<g fill="none" stroke="#323442" stroke-width="5.5" opacity=".38">{smears}</g>')


def foam(dice):
    puffs = [(x, y + 4, dice.uniform(11, 17)) for x, y in around(dice, 9, lambda i: 38, .36)]
    puffs += [(dice.uniform(-18, -8), -10, 19), (dice.uniform(8, 18), -6, 20), (0, 8, 20)]
    bubbles = "".join(f'<use href="tools.svg#bubble" transform="translate({x:.1f} {y - 4:.1f}) scale({dice.uniform(.45, .95):.2f})"/>'
                      for x, y in around(dice, 6, lambda i: dice.uniform(16, 46), .6))
    return (f'<g stroke="#7fc2ec" stroke-width="4">{discs(puffs)}</g><g fill="#dcf1ff">{discs(puffs)}</g>'
            f'<g fill="#fff">{discs((x - 1, y - 3, r - 3) for x, y, r in puffs)}</g>{bubbles}')


def icons():
    for number, (x, y, scale, turn) in ICON_FITS.items():
        tool = (f'<use href="tools.svg#tool-{number}" '
                f'transform="translate(0 -2) rotate({turn}) scale({scale}) translate({-x} {-y})"/>')
        yield centred(f"LC_Thumb_Image_{number}_1.png", 130, 130, tool)
        yield centred(f"LC_Thumb_Image_{number}_2.png", 130, 130, f'<g class="faded">{tool}</g>')


def apparatus():
    for number, (width, height, base, scale, (dx, dy)) in APPARATUS.items():
        thing = f'<use href="#apparatus-{number}"/>'
        beneath = ('<use href="#gas-flame"/>' if number == ON_THE_STAND
                   else f'<ellipse class="shadow" cy="-2" rx="{width / 2}" ry="9"/>')
        outline = f'<g opacity=".8"><g class="sticker"><g filter="url(#silhouette)">{thing}</g></g></g>'
        for name, body, x, y in ((f"LC_Shadow_Use_{number}.png", beneath + thing, 0, 0),
                                 (f"LC_Shadow_Thumb_{number}.png", outline, 0, 0),
                                 (f"Flask_use_{number}_A_Story.png", beneath + thing, -dx, -dy)):
            yield name, width, height, f'<g transform="translate({width / 2 + x} {base + y})">{body}</g>'
        yield centred(f"LC_Panal_Thumb_{number}.png", 110, 130,
                      f'<g transform="scale({scale}) translate(0 {HEIGHTS[number] / 2})">{thing}</g>', y=-3)


def mess():
    dice = random.Random(3)
    for number in range(1, 15):
        name = f"LV_Tool4_Dirt_{number}.png"
        if number in SOOTY_BITS:
            radius, x, y = SOOTY_BITS[number]
            yield centred(name, 110, 90, soot(dice, radius), x, y)
        else:
            x, y = SPLASH_OFFSETS.get(number, (0, 0))
            yield centred(name, 86 + 2 * x, 64 + 2 * y, splash(dice), x, y)
    for number, (radius, x, y) in SOOT.items():
        yield centred(f"LV_Tool6_Dirt_{number}.png", 100, 88, soot(dice, radius), x, y)
    for number in range(1, 8):
        yield centred(f"LV_Tool7_Dirt_{number}.png", 120, 84, foam(dice))


def pictures():
    yield from icons()
    yield from apparatus()
    yield from mess()
