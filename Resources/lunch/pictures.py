"""The lunch's families of pictures: the card's colours, patterns and stickers, the banana as it gets
shorter, the thumbnails, and everything that comes in three flavours."""
SHEET = "panels.svg"

# A fill and its outline.
CARD_COLOURS = [("#ff9cc4", "#b83a74"), ("#7fcdf7", "#2a72ad"), ("#ffd75e", "#b97a14"), ("#84dfb0", "#27845a"),
                ("#bd9cf7", "#6640ad"), ("#ffab66", "#b85a16"), ("#f8737f", "#a52a42"), ("#5fd3d3", "#1b7a82"),
                ("#bfe56b", "#5c8c22"), ("#7f8fe6", "#39449b")]
STICKERS = ["cupcake", "ice-cream", "doughnut", "burger", "watermelon", "strawberry", "pizza-slice", "fries",
            "cherries", "teacup"]
# The drink's colour, the whole fruit and a piece of it.
FLAVOURS = {1: ("#ff7f9f", "strawberry", "strawberry-half"), 2: ("#ffc145", "mango", "mango-cube"),
            3: ("#9bd85a", "kiwi", "kiwi-slice")}
# Where the scene puts each stage of the banana, and the middle and tilt of its cut end; y is down.
BANANA = [((398.6, 727.5), None), ((406.5, 718.6), (330, 738, 42)), ((417.3, 715.7), (355, 723, 26)),
          ((437.9, 714.7), (388, 712, 12)), ((457.6, 714.7), (420, 709, 0)), ((471.4, 719.6), (450, 713, -16))]
# Pieces of fruit, from back to front: x, y and rotation.
IN_THE_BOWL = [(-18, -42, -20), (16, -43, 25), (-48, -27, -40), (48, -27, 40), (0, -24, 5), (-27, -12, 15), (27, -12, -15)]
IN_THE_JAR = [(-30, -52, 30), (6, -58, -15), (38, -48, 60), (-48, -24, -30), (-12, -28, 10), (22, -24, 80), (50, -20, -10),
              (-44, 4, 50), (-14, 4, -60), (16, 5, 20), (44, 4, -35)]


def use(shape, x=0, y=0, scale=1, rotation=0):
    return f'<use href="{shape}" transform="translate({x} {y}) rotate({rotation}) scale({scale})"/>'


def centred(name, width, height, body, middle=(0, 0)):
    return f"{name}.png", width, height, f'<g transform="translate({width / 2 - middle[0]} {height / 2 - middle[1]})">{body}</g>'


def painted(body, colour, outline="none"):
    return f'<g color="{colour}" stroke="{outline}">{body}</g>'


def faded(body):
    return f'<g class="faded">{body}</g>'


def menu_card():
    card_tile = use("#small-tile", scale=1.04)
    for n, (paint, sticker) in enumerate(zip(CARD_COLOURS, STICKERS), 1):
        yield centred(f"LunchV_menu_colour_use_back_0{n}", 364, 500, painted(use("menu_card.svg#card"), *paint))
        yield centred(f"LunchV_menu_colour_use_up_0{n}", 364, 500, painted(use("menu_card.svg#trimmings"), *paint))
        yield centred(f"LunchV_colour_thumb_0{n}", 96, 100, card_tile + painted(use("menu_card.svg#swatch"), *paint))

        pattern = f"url(menu_card.svg#pattern-{n})"
        yield centred(f"LunchV_menu_pattern_use_0{n}", 364, 500,
                      f'<rect x="-180" y="-240" width="360" height="480" fill="{pattern}" mask="url(menu_card.svg#ground)"/>')
        patch = '<rect x="-53" y="-53" width="106" height="105" rx="24" transform="scale(.73)" fill="{}"/>'
        yield centred(f"LunchV_pattern_thumb_0{n}", 96, 100,
                      card_tile + patch.format(CARD_COLOURS[(3 * n + 1) % 10][0]) + patch.format(pattern))

        drawing = f"stickers.svg#{sticker}"
        yield centred(f"LunchV_sticker_use_0{n}", 136, 144, f'<g class="lifted"><g class="sticker">{use(drawing)}</g></g>')
        yield centred(f"LunchV_sticker_thumb_0{n}", 96, 100, card_tile + use(drawing, scale=0.66))


def banana():
    for n, (middle, cut) in enumerate(BANANA, 1):
        flesh = use("fruit_bowl.svg#banana-flesh")
        if cut:
            x, y, tilt = cut
            at_the_cut = f'transform="translate({x} {y}) rotate({-tilt})"'
            flesh = (f'<clipPath id="uncut"><rect y="-200" width="300" height="400" {at_the_cut}/></clipPath>'
                     f'<g clip-path="url(#uncut)">{flesh}</g><g {at_the_cut}>{use("food.svg#banana-slice", scale=".6 .95")}</g>')
        yield centred(f"LunchV_banana_0{n}", 2 * round(520 - middle[0]), 132, flesh + use("fruit_bowl.svg#banana-peel"), middle)


def thumbnails():
    tile, tick = use("../shared/controls.svg#tile"), use("../shared/controls.svg#tick", 34, 32)
    for n in range(1, 5):
        yield centred(f"LunchV_penal_Item_0{n}", 122, 118, tile + use(f"#item-{n}"))
    for n in range(1, 4):  # The panel has left by the time that the smoothie is done.
        yield centred(f"LunchV_penal_Item_Black_0{n}", 122, 118, tile + faded(use(f"#item-{n}")) + tick)
    for n in range(1, 10):
        thumb = use("#small-tile") + use(f"pizza.svg#item-{n}", scale=0.94)
        yield centred(f"LunchV_Pizza_Thumb_{n}", 92, 96, thumb)
        yield centred(f"LunchV_Pizza_Black_Thumb_{n}", 92, 96, faded(thumb))


def flavour(n, colour, fruit, piece):
    fruit, piece = f"food.svg#{fruit}", f"food.svg#{piece}"
    smoothie = painted(use("smoothie.svg#smoothie"), colour)

    def heap(places):
        return "".join(use(piece, x, y, 0.42, rotation) for x, y, rotation in places)

    def bowl(contents):
        return f'<g transform="scale(.84)">{use("smoothie.svg#bowl-back")}{contents}{use("smoothie.svg#bowl-front")}</g>'

    yield centred(f"LunchV_{n}_glass_popup", 158, 250,
                  f'<ellipse class="shadow" cy="113" rx="76" ry="12"/><g transform="scale(.76)">{smoothie}</g>'
                  + use(fruit, 40, 90, 0.54) + use(piece, -48, 98, 0.44, -14))
    yield centred(f"LunchV_smoothie_thinking_popup_{n}", 100, 110,
                  f'<g transform="translate(-12 -2) scale(.33)">{smoothie}</g>' + use(fruit, 26, 24, 0.33))
    yield centred(f"LunchV_smoothie_bowl_{n}_1", 156, 124, bowl(heap(IN_THE_BOWL)))
    yield centred(f"LunchV_smoothie_bowl_{n}_2", 156, 124, bowl(""))
    yield centred(f"LunchV_{n}_big_bowl_01", 178, 132, f'<g transform="translate(0 8)">{heap(IN_THE_BOWL)}</g>')
    yield centred(f"LunchV_{n}_big_bowl_02", 170, 186, f'<g transform="translate(-4 -2)">{heap(IN_THE_JAR)}</g>')
    yield centred(f"particle_fruit_{n}", 64, 64, use(piece, 0, 2, 0.48))
    for frame in 1, 2, 3:
        wave = f'<use href="smoothie.svg#wave-{frame}" y="-12" fill="{{}}" stroke="#fff" stroke-opacity=".5" stroke-width="7"/>'
        liquid = wave.format(colour) + wave.format("url(smoothie.svg#depth)") + use("smoothie.svg#froth", 0, 6 * frame - 6)
        yield centred(f"LunchV_{n}_liquide_0{frame}", 170, 236, f'<g clip-path="url(smoothie.svg#in-the-jar)">{liquid}</g>', (395, 515))
    yield centred(f"LunchV_smoothie_glass_{n}", 148, 172, painted(use("smoothie.svg#drink"), colour), (0, 6))
    yield centred(f"LunchV_smoothie_glass_toffee_{n}", 148, 318, painted(use("smoothie.svg#cream"), colour))


def pictures():
    yield from menu_card()
    yield from banana()
    yield from thumbnails()
    for n, parts in FLAVOURS.items():
        yield from flavour(n, *parts)
