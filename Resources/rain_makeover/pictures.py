"""The regular families: the tray's thumbnails, the layers of the close-up, the panels' items and the shoes."""
SHEET = "panels.svg"

TEN = range(1, 11)
LIPSTICKS = "e8274b ff5fa2 ff7a59 b8327e a45be0 ff9db8 9c2036 ff9a3c e040c8 c9766a".split()
BLUSHES = "ff5f8f ff8a4d f5456b ff8fc0 f59a6a ffa06e b878f0 ff6f6f ff7fb0 e85ad0".split()
EYE_RIMS = "f58fb0 7fb8f0 b08cf0 6fd0a8 f0b850 f08a70 60c8d0 d880d8 9aa0c8 f06888".split()
# As levels/rain_makeover/shoes.cpp paints and tints.
PENCILS = "4292ae 5d449d b144bd d557a9 c64846 ec944e 48a048 905f2e edc663 4c4944".split()
PAINTS = "98d847 a331d0 e99f38 eb57a4 49a1e6 d78d33 59c2b7 d43d4d f1e296 baee57".split()

# The middle of each tool's drawing, and the scale at which it fits its tile.
TOOL_FITS = {1: (96, 76, .52), 2: (68, 64, .78), 3: (75, 68, .64), 4: (55, 55, .8), 5: (0, -30, .39),
             6: (61, 60, .8), 7: (58, 56, .86), 8: (0, -346, .3), 9: (62, 86, .6)}
# Each pair of shoes is moved so that the saved picture lands on her feet.
SHOE_SHIFTS = {1: (2.5, 74), 2: (2.5, 76.5), 3: (2.5, 78), 4: (2.5, 76.5), 5: (1.3, 55.6), 6: (-2.2, 30), 7: (1.3, 44)}
SHOE_TILES = "ffd257 8fdcff ff9fc4 c9a8ff 8be8b4 ffb199 7fe6dd".split()


def use(sheet, *parts):
    return "".join(f'<use href="{sheet}.svg#{part}"/>' for part in parts)


def vuvo(*parts):
    return use("../cast/vuvo", *parts)


def wardrobe(*parts):
    return use("wardrobe", *parts)


def moved(transform, body):
    return f'<g transform="{transform}">{body}</g>'


def raincoat(n):
    """124 x 164, with a smaller hood and a wider coat than on her, so that it fills its place."""
    sleeve = wardrobe(f"sleeve-{n}")
    coat = wardrobe(f"coat-{n}") + sleeve + moved("scale(-1 1)", sleeve)
    return (moved("translate(62 78) scale(.42 .285) translate(0 508)", coat) +
            moved("translate(62 84) scale(.27 .24) translate(0 504)", wardrobe(f"lining-{n}", f"hood-{n}")))


def thumbnails():
    for n, (x, y, scale) in TOOL_FITS.items():
        tool = moved(f"translate(60 59) scale({scale}) translate({-x} {-y})",
                     raincoat(1) if n == 9 else use("tools", f"tool-{n}"))
        yield f"QOX_ToolThumb_{n}.png", 120, 120, tool
        yield f"QOX_BlackToolThumb_{n}.png", 120, 120, f'<g class="faded">{tool}</g>'


def layer(name, x, y, width, height, body, clip=""):
    """A layer of the close-up, which the scene puts at (x, y). Her head is twice its size there."""
    on_screen = f'<g {clip}>{moved("translate(334 522) scale(2) translate(0 606)", body)}</g>'
    return name, width, height, moved(f"translate({width / 2 - x} {height / 2 - (1024 - y)})", on_screen)


def eyes(one):
    return moved("translate(43 -606)", one) + moved("scale(-1 1) translate(43 -606)", one)


def close_up():
    openings = eyes(vuvo("eye-shape"))
    face = ('<clipPath id="mirror"><rect x="89.5" y="197.5" width="589" height="569" rx="39"/></clipPath>'
            '<mask id="open-eyes" maskUnits="userSpaceOnUse" x="-200" y="-800" width="400" height="400">'
            f'<path d="M-200-800h400v400h-400Z" fill="#fff"/>{openings}</mask><g mask="url(#open-eyes)">'
            f'{vuvo("hair-back", "shoulders", "tunic", "face", "nose", "lid-creases", "hair-front")}</g>'
            f'<g fill="none" stroke="#b9745a" stroke-width="1.8">{openings}</g>')
    glints = moved("translate(42 -606)", vuvo("eye-glint")) + moved("translate(-42 -606)", vuvo("eye-glint"))
    yield layer("QOX_Girl_face.png", 413, 510, 660, 620, face, 'clip-path="url(#mirror)"')
    yield layer("QOX_Girl_eyewhite.png", 334, 499, 296, 124, f'<g fill="#fff" stroke="#fff">{openings}</g>')
    yield layer("QOX_Girl_eyeball.png", 333, 502, 260, 112, eyes(moved("translate(-1 2)", vuvo("iris"))) + glints)
    yield layer("QOX_Eyelash_Normal.png", 336, 504, 350, 140, vuvo("lashes-open"))
    yield layer("QOX_Girl_eyebrow_1.png", 330, 547, 296, 130, vuvo("brows-calm"))
    yield layer("QOX_Girl_sad_lips.png", 328, 403, 120, 72, vuvo("mouth-sad"))
    yield layer("QOX_Girl_normal_lips.png", 328, 403, 120, 72, vuvo("mouth-smile"))
    yield layer("QOX_Dirty_makeup.png", 334, 450, 340, 200, wardrobe("smudges"))
    for n in TEN:
        yield layer(f"QOX_Lipstick_use_{n}.png", 328, 403, 120, 72, wardrobe(f"lips-{n}"))
        yield layer(f"QOX_Eyelash_use_{n}.png", 336, 504, 420, 200, wardrobe(f"lashes-{n}"))
        yield layer(f"QOX_Blush_use_{n}.png", 334, 450, 350, 150, wardrobe(f"blush-{n}"))


def item(name, rim, body, ground="fffdf8", tint=.16):
    """A lock may cover the middle of the tile, so its rim and its ground tell the colour too."""
    return name, 96, 96, moved("translate(48 48)", (
        f'<use href="#tile-shape" fill="#{ground}"/><use href="#tile-shape" fill="#{rim}" opacity="{tint}"/>'
        f'<g clip-path="url(#on-tile)">{body}</g><use href="#tile-rim" stroke="#{rim}"/>'))


def items():
    for n, lipstick, eye_rim, blush, pencil, paint in zip(TEN, LIPSTICKS, EYE_RIMS, BLUSHES, PENCILS, PAINTS):
        yield item(f"QOX_Panel_Lipstick_p_{n}.png", lipstick,
                   f'<use href="#lipstick" fill="#{lipstick}" transform="translate(-20 1) rotate(-8) scale(.95)"/>' +
                   moved("translate(16 -17) rotate(10) scale(.95 1.3) translate(0 554)", wardrobe(f"lips-{n}")))
        eye = wardrobe(f"lid-{n}") + '<use href="#one-eye" x="43"/>' + wardrobe(f"lash-{n}")
        yield item(f"QOX_Panel_Eyelash_p_{n}.png", eye_rim, moved("scale(.92) translate(-51 8)", eye), "ffe9d8", 0)
        yield item(f"QOX_Panel_Blush_p_{n}.png", blush,
                   f'<use href="#compact" fill="#{blush}"/>' +
                   moved("translate(-6 11) scale(1.35) translate(-54 566)", wardrobe(f"cheek-{n}")) +
                   '<use href="#powder-brush" transform="translate(29 6) rotate(16)"/>', tint=.22)
        yield item(f"QOX_Pencil_p_{n}.png", pencil,
                   f'<path d="M-26 28q8 9 16 2t16 0t18-2" fill="none" stroke="#{pencil}" stroke-width="6"/>'
                   f'<use href="#pencil" fill="#{pencil}" transform="translate(1 -3) rotate(42) scale(.98)"/>')
        yield item(f"QOX_Solid_color_p_{n}.png", paint, f'<use href="#paint-pot" y="-2" fill="#{paint}"/>', tint=.3)
        yield item(f"QOX_Pattern_p_{n}.png", "b08cf0",
                   f'<rect x="-80" y="-80" width="160" height="160" fill="url(#pattern-{n})" transform="scale(.62)"/>')
        yield f"QOX_Raincoat_p_{n}.png", 124, 164, raincoat(n)


def shoes():
    for style, (x, y) in SHOE_SHIFTS.items():
        place = f"translate(200 212) rotate(5) scale(2.443) translate({x} {y})"
        pair = wardrobe(f"shoes-{style}")
        yield item(f"QOX_Shoes_p_{style}.png", SHOE_TILES[style - 1], moved(f"scale(.52) translate(0 {y - 4})", pair), tint=.75)
        yield f"QOX_Shoes_Use_{style}.png", 400, 424, f'<g class="plump">{moved(place, pair)}</g>'
        # A pattern keeps clear of the outline, the laces and the soles.
        leather = (f'<g filter="url(#only-white)">{moved(place, wardrobe(f"shoe-shapes-{style}"))}</g>'
                   f'<g filter="url(#black)">{moved(place, wardrobe(f"shoe-trims-{style}"))}</g>')
        for n in TEN:
            yield (f"QOX_Shoes_{style}_PatternUse_{n}.png", 400, 424,
                   f'<mask id="leather">{leather}</mask>'
                   f'<rect width="400" height="424" fill="url(#pattern-{n})" mask="url(#leather)"/>')


def pictures():
    for family in thumbnails, close_up, items, shoes:
        yield from family()
