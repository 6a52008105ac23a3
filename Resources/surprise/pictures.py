"""The seven table covers and pairs of glasses with their thumbnails, and the tools as they lie on their tile."""
from math import cos, pi, sin
from typing import NamedTuple

SHEET = "table.svg"

# The angle and the scale at which each tool fits its tile.
TOOL_FITS = {1: (0, .78), 2: (45, .62), 3: (-32, .66), 4: (0, .8), 5: (35, .88), 6: (38, .62)}
RAINBOW = ["red", "orange", "lemon", "mint", "blue", "lilac"]


class Table(NamedTuple):
    """A round table about the middle of its top, and how its cover hangs."""
    half_width: float
    half_depth: float
    drop: float
    folds: int

    def rim(self, share, down=0):
        """A point below the edge, which is a little squarer than an ellipse. The front is 0 to 1, left to right."""
        def bulge(value):
            return abs(value) ** .86 * (1 if value > 0 else -1)
        return -self.half_width * bulge(cos(share * pi)), self.half_depth * bulge(sin(share * pi)) + down

    def marks(self, count, down=0):
        """Points round the front that look evenly spaced, both ends included."""
        shares = (n / count for n in range(count + 1))
        return [self.rim(share + .075 * sin(2 * pi * share), down) for share in shares]

    def edge(self, down=0, turns=1):
        return "M" + "L".join(xy(*self.rim(n / 60, down)) for n in range(60 * turns + 1))

    def scallops(self, count, down, sag):
        """Curves from the right end back to the left."""
        points = self.marks(count, down)[::-1]
        return xy(*points[0]) + "".join(f"Q{xy((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + sag)} {xy(*b)}"
                                        for a, b in zip(points, points[1:]))


DINING_TABLE = Table(374, 133, 132, 14)
SAMPLE_TABLE = Table(90, 34, 62, 4)


def xy(x, y):
    return f"{x:.1f} {y:.1f}"


def along(points, drawing):
    """The drawing at every point but the two ends. It may depend on the point's number."""
    return "".join(f'<g transform="translate({xy(*point)})">{drawing(n) if callable(drawing) else drawing}</g>'
                   for n, point in enumerate(points[1:-1]))


def beads(path, colour, size, gap):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{size}" stroke-dasharray=".1 {gap}"/>'


def swags(table, material, knot):
    count = table.folds // 2
    return (f'<path class="{material}" stroke-width="2" d="{table.edge()}L{table.scallops(count, 12, 84)}Z"/>'
            f'<path class="{material} seam" style="fill:none" d="M{table.scallops(count, 6, 58)}M{table.scallops(count, 2, 32)}"/>'
            + along(table.marks(count, 20), knot))


def lace(table):
    return (beads(table.edge(30), "#fff", 24, 19) + f'<path fill="#fff" d="{table.edge()}L{table.scallops(30, 30, 0)}Z"/>'
            + beads(table.edge(31), "#f58a96", 6, 19))


def bows(table):
    return swags(table, "white", '<use href="vase.svg#bow" class="pink" transform="scale(.6)"/>')


def stars(table):
    return swags(table, "sun", '<path d="M0 0V40" stroke="#ffe27a"/>'
                               '<use href="#star" class="lemon" stroke-width="1" transform="translate(0 52) scale(1.7)"/>')


def garland(table):
    vine = "M" + table.scallops(table.folds // 2, 16, 60)
    return (beads(vine, "#22753a", 19, 11) + beads(vine, "#62c565", 15, 11) + beads(vine, "#fff6a8", 7, 22)
            + along(table.marks(table.folds // 2, 22), '<use href="#blossom" class="rose" stroke-width=".8" transform="scale(2.2)"/>'))


def bunting(table):
    points = table.marks(table.folds + 1, 6)
    return "".join(f'<path class="{RAINBOW[(n * 2 + n // 3) % 6]}" stroke-width="2" '
                   f'd="M{xy(*a)}L{xy(*b)}L{xy((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 54)}Z"/>'
                   for n, (a, b) in enumerate(zip(points, points[1:])))


def roses(table):
    return swags(table, "cream", '<use href="vase.svg#posy" transform="scale(.46)"/>')


def pompoms(table):
    return (f'<path class="white" stroke-width="2" d="{table.edge()}L{table.scallops(table.folds, 24, 30)}Z"/>'
            + along(table.marks(table.folds, 24),
                    lambda n: f'<path d="M0 0V22" stroke="#fff"/><circle class="{RAINBOW[n % 6]}" cy="30" r="11" stroke-width="2"/>'))


# Each cover's outline and trimming; its cloth is a pattern of the sheet.
COVERS = {1: ("#c2455a", lace), 2: ("#cf5f92", bows), 3: ("#343c86", stars), 4: ("#3d9d6e", garland),
          5: ("#e08f1a", bunting), 6: ("#8560c9", roses), 7: ("#a37cc9", pompoms)}


def cover(number, table):
    line, trimming = COVERS[number]
    cloth = f'fill="url(#cloth-{number})"'
    skirt = f"{table.edge()}L{table.scallops(table.folds, table.drop, 26)}Z"
    folds = "".join(f"M{xy(x, y + 14)}l-9 {table.drop - 12}l9-2l7 2Z" for x, y in table.marks(table.folds)[1:-1])
    # The top is drawn round and then laid flat, so that its pattern is foreshortened.
    top = table._replace(half_depth=table.half_depth * 2).edge(turns=2)
    return (f'<path d="{skirt}" {cloth}/><path d="{skirt}" fill="{line}" fill-opacity=".16" stroke="{line}"/>'
            f'<path d="{folds}" fill="{line}" opacity=".25"/>{trimming(table)}<path d="{top}Z" {cloth} transform="scale(1 .5)"/>'
            f'<path d="{table.edge(turns=2)}Z" fill="url(#sheen)" stroke="{line}"/>')


LAID_FOR_TWO = ('<use href="#candlestick" x="-112" y="-34"/><use href="#candlestick" x="-76" y="-44"/>'
                '<use href="#place-setting" x="-190" y="56"/><use href="#place-setting" x="226" y="48"/>')


def sample(number):
    return '<use href="#sample-legs"/>' + cover(number, SAMPLE_TABLE)


def pair(number):
    return "".join(f'<g transform="translate({x} {y})"><ellipse class="shadow" rx="36" ry="9"/><use href="#glass-{number}"/></g>'
                   for x, y in [(-40, 70), (38, 80)])


def placed(x, y, scale, drawing):
    return f'<g transform="translate({x} {y}) scale({scale})">{drawing}</g>'


def pictures():
    for number, (angle, scale) in TOOL_FITS.items():
        tool = f'<use href="tools.svg#tool-{number}" transform="rotate({angle})"/>'
        yield f"Thumb_jexo_{number}.png", 120, 116, placed(60, 57, scale, tool)

    tile = '<use href="#item-tile" x="48" y="48"/>'
    for number in COVERS:
        yield f"Cover_Use_{number}_bdcvjexo.png", 790, 540, placed(394, 165, 1, cover(number, DINING_TABLE) + LAID_FOR_TWO)
        yield f"Cover_Thumb_{number}_bdcvjexo.png", 96, 98, tile + placed(48, 25, .42, sample(number))
        yield f"Glass_Use_{number}_bdcvjexo.png", 170, 184, placed(85, 92, 1, pair(number))
        yield f"Glass_Thumb_{number}_bdcvjexo.png", 96, 98, tile + placed(48, 86, .54, f'<use href="#glass-{number}"/>')

    button = '<use href="../shared/controls.svg#tile" x="61" y="57"/>'
    yield "Cover_Thumb_bdcvjexo_1.png", 122, 116, button + placed(61, 32, .45, sample(2))
    yield "Cover_Thumb_bdcvjexo_2.png", 122, 116, button + placed(61, 54, .52, pair(1))
