"""The pictures that come in families: the pickers, the stage buttons, and food that is washed, peeled and cut."""
SHEET = "produce.svg"


def use(id_, transform="", outline=3):
    """`outline` is in the drawing's own units, so a drawing that is shrunk needs a wider one."""
    return f'<use href="{id_ if "#" in id_ else "#" + id_}" transform="{transform}" stroke-width="{outline}"/>'


def centred(name, width, height, body):
    return name, width, height, f'<g transform="translate({width / 2} {height / 2})">{body}</g>'


def shadow_of(body):
    return f'<g filter="url(kitchen.svg#cast)">{body}</g>'


def left_of(x, body):
    """What a straight cut at `x` leaves."""
    return f'<svg x="-200" y="-150" width="{200 + x}" height="300" viewBox="-200 -150 {200 + x} 300">{body}</svg>'


def lying(body):
    return shadow_of(body) + body


def pickers():
    for n in range(1, 16):
        yield centred(f"FMV_panel_vages_{n}.png", 98, 98, use(f"vegetable-{n}", "scale(.96)"))
        yield centred(f"FMV_use_vages_{n}.png", 68, 64, use(f"cut-vegetable-{n}", "scale(1.1)"))
        yield centred(f"FMV_FMV_fruit_panel_{n}.png", 122, 122, use(f"fruit-{n}", "scale(1.2)"))
        yield centred(f"FMV_fruit_use_{n}.png", 68, 68, use(f"cut-fruit-{n}", "scale(1.1)"))


def stage_buttons():
    def washing(food):
        return use(food, "translate(3 0) scale(.7)") + use("kitchen.svg#washing")

    def chopping(piece):
        return (use("board.svg#board", "translate(-38 -4) scale(.13)", 12) + use(piece, "translate(13 13) scale(.62)")
                + use("board.svg#knife", "translate(0 -13) rotate(-22) scale(.27)", 7))

    steam = '<path d="M-14-18c-7-6 6-8 0-15M2-20c-7-6 6-8 0-15M18-18c-7-6 6-8 0-15" fill="none" stroke="#a9b5cb"/>'
    soup = [washing("vegetable-1"), washing("vegetable-2"), chopping("cut-vegetable-2"),
            steam + "".join(use(f"stove.svg#{part}", "translate(1 0) scale(.31)", 6) for part in ("pot", "soup")),
            use("stove.svg#thermos", "translate(-2 2) scale(.29)", 7)]
    smoothie = [washing("fruit-1"), washing("fruit-2"), chopping("cut-fruit-2"),
                use("blender.svg#blender", "scale(.19 .157) translate(-300 -466)", 10),
                use("blender.svg#smoothie-glass", "translate(0 2) scale(.25 .215)", 7)]

    tile, tick = use("kitchen.svg#button"), use("../shared/controls.svg#tick", "translate(29 27)")
    for fresh, done, icons in (("veg", "veg_gray", soup), ("fruit", "fruit_grey", smoothie)):
        for n, icon in enumerate(icons, 1):
            yield centred(f"FMV_{fresh}_panel_{n}.png", 94, 94, tile + icon)
            yield centred(f"FMV_{done}_panel_{n}.png", 94, 94, f'<g class="faded">{tile}{icon}</g>{tick}')


# The food, its four pictures (dry, dry dirt, wet, wet dirt) and their size, how it lies, and where the water meets it.
WASHED = [
    ("capsicum", ("capsicum_normal", "capsicum_dirt_normal", "capsicum_in_water", "capsicum_dirt_in_water"),
     (150, 170), "rotate(-8)", (200, 170), "translate(0 2) rotate(12)", "translate(0 44)"),
    ("cucumber", ("cucumber_normal", "cucumber_dirt_normal", "cucumber_in_water", "cucumber_dirt_in_water"),
     (250, 130), "rotate(-12) scale(.74)", (270, 150), "translate(0 14) rotate(-4) scale(.74)", "translate(0 28) scale(1.35 1)"),
    ("pear", ("pear_normal", "dirt_pear", "water_pear", "water_pear_dirt"),
     (150, 196), "rotate(-6) scale(.9)", (220, 190), "translate(0 2) rotate(14) scale(.88)", "translate(-8 60)"),
    ("banana", ("banana_normal", "banana_normal_dirt", "banana_in_water", "banana_dirt_in_water"),
     (250, 140), "translate(3 0) scale(.78)", (270, 200), "translate(3 26) scale(.78)", "translate(0 64) scale(1.2 1)"),
]


def washing():
    for food, names, dry_size, dry, wet_size, wet, waterline in WASHED:
        dirt = f"sink.svg#{food}-dirt"
        afloat = use("sink.svg#ripples", waterline) + use(food, wet) + use("sink.svg#lapping", waterline)
        bodies = lying(use(food, dry)), use(dirt, dry), afloat, use(dirt, wet)
        for name, size, body in zip(names, (dry_size, dry_size, wet_size, wet_size), bodies):
            yield centred(f"FMV_{name}.png", *size, body)


def thumbnails():
    """Food is half the size that it has on the board, and the capsicum lands there after half a turn."""
    for name, shadow, size, body in [
        ("capsicu_panel", "capsicum_shadow", (140, 120), use("capsicum", "rotate(90) scale(.8)", 3.5)),
        ("cucumber_panel", "cucumber_shadow", (176, 100), use("cucumber", "scale(.5)", 5)),
        ("Pear_panel", "Pear_shadow", (110, 136), use("pear", "scale(.56)", 5)),
        ("banana_panel", "banana_shadow", (170, 120), use("banana", "translate(0 9) scale(.5)", 5)),
        ("knife_panel", "knife_shadow", (200, 150), use("board.svg#knife", "translate(16 4) rotate(-36) scale(.62)", 4)),
        ("peeler_panel", "peeler_shadow", (204, 150), use("board.svg#peeler", "translate(18 6) rotate(50) scale(.6)", 4)),
        ("spoon_panel", "spoon_panel_shadow", (210, 130), use("stove.svg#spoon", "translate(20 0) rotate(62) scale(.72)", 4)),
    ]:
        yield centred(f"FMV_{name}.png", *size, body)
        yield centred(f"FMV_{shadow}.png", *size, shadow_of(body))


def cutting():
    capsicum = use("capsicum", "rotate(-90) scale(1.6)", 2)
    yield centred("FMV_capsicum_cut_1.png", 250, 210, lying(capsicum))
    for n, x, radius in (2, 48, 74), (3, -14, 87):
        hollow = (f'<ellipse cx="{x}" rx="22" ry="{radius}" fill="#ff6a66" stroke="#9c1a33"/>'
                  f'<ellipse cx="{x}" rx="14" ry="{radius - 13}" fill="#b81f38"/>'
                  f'<ellipse cx="{x - 3}" rx="8" ry="24" fill="#ffe9b8"/>'
                  f'<path d="M{x - 4}-13h.1M{x} -3h.1M{x - 5} 6h.1M{x - 1} 14h.1" stroke="#e0ac4a" stroke-width="4"/>')
        yield centred(f"FMV_capsicum_cut_{n}.png", 250, 210, lying(left_of(x, capsicum) + hollow))

    yield centred("FMV_cucumber_use_1.png", 330, 120, use("cucumber"))
    for n, x in enumerate((100, 48, -10, -70), 1):
        yield centred(f"FMV_cucumber_use_pilled{n}.png", 330, 120, left_of(x, use("cucumber")))
    yield centred("FMV_cucumber_use_2.png", 330, 120, lying(use("cucumber-peeled")))
    for n, x in (3, 56), (4, -2), (5, -62):
        face = use("cucumber-face", f"translate({x} 0) scale(.45 1.18)")
        yield centred(f"FMV_cucumber_use_{n}.png", 330, 120, lying(left_of(x, use("cucumber-peeled")) + face))

    yield centred("FMV_pear_main.png", 160, 244, lying(use("pear", "translate(0 14)")))

    def banana(name, body):
        return centred(f"FMV_banana_{name}.png", 320, 240, f'<g transform="translate(0 18)">{lying(body)}</g>')

    for name, drawing in ("full", "banana"), ("open", "banana-open"), ("ani_1", "banana-peeled"):
        yield banana(name, use(drawing))
    for n, x, y, radius in (2, 70, 20, 24), (3, 32, 30, 26), (4, -8, 33, 27), (5, -48, 30, 27):
        face = use("banana-face", f"translate({x} {y}) scale(.5 {radius / 24:.2f})")
        yield banana(f"ani_{n}", left_of(x, use("banana-peeled")) + face)


def pictures():
    for family in pickers, stage_buttons, washing, thumbnails, cutting:
        yield from family()
