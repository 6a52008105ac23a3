"""The cake's ten creams and ten toppings, the five roses in their three forms, and the props' shadows.

Creams and toppings are laid out in the space of cake.svg's sponge.
"""
import math
import random

SHEET = "cake.svg"

TOP_Y, RADIUS_X, RADIUS_Y, HEIGHT = -48, 143, 48, 100


def put(thing, x, y, paint="", scale=1, turn=0):
    return f'<use href="#{thing}" class="{paint}" transform="translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale})"/>'


def ring(count, size=1, start=0.5, drop=0):
    """Points around the top, back to front, each with its number along the ring."""
    angles = [2 * math.pi * (n + start) / count for n in range(count)]
    points = [(RADIUS_X * size * math.sin(a), TOP_Y + drop + RADIUS_Y * size * math.cos(a), n) for n, a in enumerate(angles)]
    return sorted(points, key=lambda point: point[1])


def front(share, drop=0):
    """A point on the side, `drop` below the top's edge, from share 0 at the left to 1 at the right."""
    angle = math.pi * (0.06 + 0.88 * share)
    x = -RADIUS_X * math.cos(angle) / math.cos(math.pi * 0.06)
    return x, TOP_Y + drop + RADIUS_Y * math.sqrt(max(0, 1 - (x / RADIUS_X) ** 2))


def xy(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def icing(side, line, top, hem):
    """A coat over the top, whose lower edge `hem` runs from left to right."""
    return (f'<path class="round" fill="{side}" stroke="{line}" d="M{-RADIUS_X} {TOP_Y}{hem}V{TOP_Y}'
            f'A{RADIUS_X} {RADIUS_Y} 0 0 0 {-RADIUS_X} {TOP_Y}Z"/>'
            f'<ellipse cy="{TOP_Y - 1}" rx="{RADIUS_X - 6}" ry="{RADIUS_Y - 5}" fill="{top}"/>'
            '<path class="shine" style="stroke-width:5" d="M-124-36Q-104-20-66-14M-50-12l8 .6"/>')


def drips(depths, between=16):
    """Runs down to each depth in turn, and back up between them."""
    path = f"L{xy(front(0, between + 10))}"
    levels = [level for depth in depths for level in (depth, between)]
    last = front(0, between + 10)
    for n, level in enumerate(levels, 1):
        point = front(n / len(levels), level)
        pull = (point[0] - last[0]) * 0.75
        path += f"C{xy((last[0] + pull, last[1]))} {xy((point[0] - pull, point[1]))} {xy(point)}"
        last = point
    return path


def scallops(count, drop, sag):
    ends = [front(n / count, drop) for n in range(count + 1)]
    return f"L{xy(ends[0])}" + "".join(f"C{xy((a[0], a[1] + sag))} {xy((b[0], b[1] + sag))} {xy(b)}" for a, b in zip(ends, ends[1:]))


def level(drop):
    return f"v{drop}A{RADIUS_X} {RADIUS_Y} 0 0 0 {RADIUS_X} {TOP_Y + drop}"


def along(count, drop, span=1):
    """Points across the side, the outer ones first so that the middle ones lie on top."""
    return sorted((front(0.5 + span * ((n + 0.5) / count - 0.5), drop) for n in range(count)), key=lambda point: point[1])


def pearls(count, drop, paint, radius=7):
    return "".join(f'<circle class="{paint}" stroke-width="1.6" cx="{x:.1f}" cy="{y:.1f}" r="{radius}"/>' for x, y in along(count, drop, 0.9))


def piping(count, paint, scale):
    return "".join(put("dollop", x, y + 3, paint, scale) for x, y, _ in ring(count, 0.92))


def swags(count, drop, sag, colour, width):
    return f'<path fill="none" stroke="{colour}" stroke-width="{width}" d="M{scallops(count, drop, sag)[1:]}"/>'


def whipped_cream():
    return icing("#fff8ea", "#cfa468", "#fffefa", scallops(7, 22, 26)) + piping(18, "cream", 0.8)


def chocolate():
    return (icing("#66351c", "#3f1f0f", "#7d4526", drips([52, 38, 70, 44, 62, 36, 58]))
            + '<use href="mixing.svg#whirl" stroke="#ffe9c9" stroke-width="4" transform="translate(0 -50) scale(.9 .85)"/>')


def lemon():
    return (icing("#ffe066", "#c99a16", "#fff2a0", scallops(9, 54, 20)) + swags(9, 44, 20, "#fff", 4)
            + pearls(9, 30, "white", 5))


def mint():
    chips = "".join(f'<path d="M-4-2L4-4L2 4L-2 3Z" fill="#5e3119" stroke="#5e3119" transform="translate({xy(point)}) rotate({n * 67})"/>'
                    for n, point in enumerate(along(7, 20, 0.85) + along(6, 42, 0.75) + along(7, 64, 0.85)))
    return (icing("#9fe8c2", "#2f9668", "#c9f7de", level(HEIGHT)) + chips
            + "".join(put("dollop", x, y, "cocoa", 0.72) for x, y in along(13, HEIGHT + 2)))


def strawberry():
    return icing("#ffc4da", "#d0709a", "#ffe0ec", drips([44, 54, 42, 58, 44, 52], between=22))


def blueberry():
    knots = "".join(put("heart", *front(n / 5, 24), "pink", 0.95).replace("<use", '<use stroke-width="1.6"') for n in range(1, 5))
    return (icing("#c3a1f7", "#6f45b8", "#e0cdfd", level(HEIGHT)) + swags(5, 22, 34, "#fff", 6) + swags(5, 26, 56, "#efe4ff", 3.5)
            + knots + pearls(21, HEIGHT - 2, "white"))


def caramel():
    return (icing("#fff3dc", "#cfa468", "#fffaf0", level(HEIGHT))
            + icing("#f0a23c", "#ab6a25", "#f9bf66", drips([40, 74, 48, 64, 80, 42, 68, 50], 14))
            + '<path d="M-108-62L-92-28L-70-76L-50-18L-24-84L0-14L24-84L50-18L70-76L92-28L108-62" fill="none" stroke="#c9772a" stroke-width="4"/>')


def rainbow():
    bands = [("#b891f5", "#7a4fd0"), ("#7fccf7", "#3d8cc9"), ("#93e08a", "#3f9e52"), ("#ffe36e", "#c99a16"), ("#ffb266", "#d1792a"), ("#ff8494", "#c93a54")]
    return "".join(icing(side, line, "#fff6f8", scallops(10, 96 - 17 * n, 14)) for n, (side, line) in enumerate(bands))


def starry_sky():
    stars = "".join(put("star", x, y, "lemon flat", scale) for count, drop, scale in ((6, 30, 1.2), (5, 58, 0.85))
                    for x, y in along(count, drop, 0.8))
    clouds = "".join(f'<circle cx="{x:.1f}" cy="{y - n % 2 * 5:.1f}" r="{12 + n % 2 * 3}" class="white" stroke-width="1.8"/>'
                     for n, (x, y) in enumerate(along(15, HEIGHT - 6)))
    return icing("#7cc4f5", "#2f79b8", "#b8e4ff", level(HEIGHT)) + stars + clouds


def raspberry_jam():
    hearts = "".join(put("heart", x, y, "red flat", 1.1) for x, y in along(7, 70, 0.8))
    return (icing("#fffaf4", "#d9a8a0", "#fff", level(HEIGHT)) + icing("#e8385a", "#a31f3c", "#fa5c78", drips([36, 46, 34, 48, 36, 44, 34]))
            + hearts + piping(12, "white", 0.85))


CREAMS = [whipped_cream, chocolate, lemon, mint, strawberry, blueberry, caramel, rainbow, starry_sky, raspberry_jam]


def around(count, things, size=0.7, middle=(), scale=1):
    """Things in turn around the top, and perhaps one in its middle. A thing is `put`'s name and paint."""
    placed = [(y + 4, x, things[n % len(things)], scale) for x, y, n in ring(count, size)]
    placed += [(TOP_Y + 6, 0, middle, scale * 1.3)] if middle else []
    return "".join(f'<ellipse class="shadow" cx="{x + 2:.1f}" cy="{y:.1f}" rx="{22 * size:.0f}" ry="8"/>' + put(thing[0], x, y, thing[1], size)
                   for y, x, thing, size in sorted(placed))


def sprinkles(count, width, height, centre_y):
    """Evenly strewn, as a sunflower's seeds are."""
    dice, paints = random.Random(9), ["pink", "lemon", "blue", "mint", "lilac", "orange", "white"]
    strewn = ""
    for n in range(count):
        reach, angle = math.sqrt((n + 0.5) / count), n * 2.39996
        x, y = width * reach * math.cos(angle), centre_y + height * reach * math.sin(angle)
        strewn += (f'<rect class="{paints[n % 7]}" stroke-width="1.2" x="-8" y="-3" width="16" height="6" rx="3" '
                   f'transform="translate({x:.1f} {y:.1f}) rotate({dice.randint(-70, 70)})"/>')
    return strewn


def painted(thing, *paints):
    return [(thing, paint) for paint in paints or [""]]


def cherries():
    return "".join(put("dollop", x, y, "cream", "1.6 1.1") + put("cherry", x, y - 9, scale=1.1) for x, y in ((0, -54), (-76, -38), (76, -38)))


def berries():
    return around(16, painted("blueberry"), 0.78) + "".join(
        put("star-pick", x, y, paint, scale, turn)
        for x, y, paint, scale, turn in ((-40, -46, "pink", 0.95, -16), (40, -46, "blue", 0.95, 16), (0, -40, "sun", 1.3, 0)))


# Each on the cake, and in close-up for its thumbnail.
TOPPINGS = [
    (around(7, painted("strawberry"), middle=("strawberry", "")), put("strawberry", 0, 34, scale=1.6)),
    (sprinkles(64, 120, 36, TOP_Y), f'<g transform="scale(1.15)">{sprinkles(17, 31, 30, -1)}</g>'),
    (around(5, painted("candle", "pink", "blue", "mint", "lilac", "orange"), 0.62),
     put("candle", -25, 36, "blue", 0.8) + put("candle", 0, 38, "pink", 0.95) + put("candle", 25, 36, "mint", 0.8)),
    (around(8, painted("orange-slice") + painted("kiwi-slice")), put("orange-slice", -12, 12, scale=1.2) + put("kiwi-slice", 14, 34, scale=1.2)),
    (cherries(), put("cherry", -22, 27, scale=1.1, turn=10) + put("cherry", 25, 28, scale=1.15, turn=-36)),
    (around(8, painted("sweetheart", "pink", "red"), 0.72, ("sweetheart", "red"), 0.95),
     put("sweetheart", -8, 14, "red", 1.35, -12) + put("sweetheart", 15, 36, "pink", 1.1, 14)),
    (around(7, painted("macaron", "pink", "mint", "lemon", "lilac", "blue", "orange", "lime"), middle=("macaron", "rose")),
     put("macaron", -18, 30, "mint") + put("macaron", 18, 30, "lilac") + put("macaron", 0, -2, "pink", 1.2)),
    (put("wafer", -8, -48, turn=-16) + put("wafer", 10, -48, turn=18) + around(6, painted("cookie")),
     put("wafer", 4, 30, scale=0.98, turn=22) + put("cookie", -10, 26, scale=1.35)),
    (around(7, painted("sugar-flower", "white", "pink", "lilac", "white", "blue", "pink", "lemon"), middle=("sugar-flower", "red")),
     put("sugar-flower", -8, 6, "pink", 1.2) + put("sugar-flower", 13, 34, "lilac")),
    (berries(), put("star-pick", 0, 36, "sun", 1.02) + put("blueberry", -24, 32, scale=1.2) + put("blueberry", 24, 32, scale=1.2)),
]


def moved(drawing, x, y, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{drawing}</g>'


def tile(drawing):
    return 108, 108, moved(f'<use href="#item-tile"/>{drawing}', 54, 54)


def decorations():
    # The cream's picture is centred 5 above the sponge's middle, and the topping's 45.
    for number, cream in enumerate(CREAMS, 1):
        yield f"QMCM_PanelUse_1_{number}.png", 320, 240, moved(cream(), 160, 125)
        yield f"QMCM_PanelThumb_1_{number}.png", *tile(moved(f'<use href="#sponge-cake"/>{cream()}', 0, -3, "0.29 0.34"))
    for number, (on_cake, close_up) in enumerate(TOPPINGS, 1):
        yield f"QMCM_PanelUse_2_{number}.png", 300, 260, moved(on_cake, 150, 175)
        yield f"QMCM_PanelThumb_2_{number}.png", *tile(close_up)


def shadow(x, y, width, height):
    return f'<ellipse class="shadow" cx="{x}" cy="{y}" rx="{width}" ry="{height}"/>' * 2


def story_cake():
    cake = f'{shadow(4, 76, 204, 62)}<use href="#cake-plate" y="60"/><use href="#sponge-cake"/>{strawberry()}{cherries()}'
    roses = f'{shadow(0, 466, 150, 30)}<use href="bouquet.svg#bouquet-in-jug"/>'
    return "QMCSM_cake.png", 768, 1024, moved(cake, 372, 684, 0.7) + moved(roses, 650, 508, 0.49)


# Where each head sits in its picture, so that the five make a round bunch.
ROSE_OFFSETS = [(0, -22), (7, 4), (-4, 0), (-4, 8), (-7, -22)]


def roses():
    for number, (x, y) in enumerate(ROSE_OFFSETS, 1):
        head = f'<use href="bouquet.svg#rose-{number}"/>'
        leaves = "".join(f'<use href="bouquet.svg#rose-leaf" transform="rotate({turn}) translate(0 -20)"/>' for turn in (150, -150))
        yield f"QMCM_flower_use_0{number}.png", 120, 156, moved(leaves + head, 60 + x, 78 + y)
        yield f"QMCM_flower_shadow_0{number}.png", 120, 156, moved(f'<g class="sticker"><g filter="url(#vacant)">{head}</g></g>', 60 + x, 78 + y, 0.96)
        yield f"QMCM_flower_thumb_0{number}.png", 116, 116, moved(f'<use href="bouquet.svg#stalk"/>{head}', 58, 42, 0.75)


# How far below the prop's middle its shadow lies, and the shadow's half width and half height.
SHADOWS = {
    "QMCM_bowl_shadow": (120, 170, 36), "QMCM_baking_powder_shadow": (90, 88, 24), "QMCM_butter_plate_shadow": (34, 186, 64),
    "QMCM_egg_plate_shadow": (34, 32, 10), "QMCM_milk_shadow": (112, 80, 18), "QMCM_Salt_shadow": (63, 68, 15),
    "QMCM_sugar_shadow": (63, 62, 15), "QMCM_QMCM_Vanilla_essence_shadow": (88, 68, 15),
    "QMCM_cake_Backcut_bowl_shadow": (52, 166, 44), "QMCMN_plate_shadow": (22, 208, 68),
}


def shadows():
    for name, (drop, width, height) in SHADOWS.items():
        yield f"{name}.png", 2 * width, 2 * (drop + height), shadow(width, 2 * drop + height, width, height)


def pictures():
    yield from decorations()
    yield story_cake()
    yield from roses()
    yield from shadows()
