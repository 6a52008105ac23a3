"""Packs pictures into one page, and writes the text that says where each lies."""

import numpy as np
from PIL import Image

MAX_SIDE = 2048


def pack(sizes):
    """Places {name: (width, height)} on the smallest page found: (page size, {name: (x, y)})."""
    orders = [sorted(sizes, key=lambda name: (-measure(*sizes[name]), name))
              for measure in (lambda w, h: h, lambda w, h: w * h, max)]
    widest = max(w for w, _ in sizes.values())
    side = int(sum(w * h for w, h in sizes.values()) ** 0.5)
    widths = {min(MAX_SIDE, max(widest, side * percent // 100)) for percent in range(70, 160, 10)}
    tries = [_fill(sizes, order, width) for order in orders for width in sorted(widths)]
    fitting = [t for t in tries if t]
    if not fitting:
        raise ValueError(f"the parts do not fit a page of {MAX_SIDE} square; lower the density")
    return min(fitting, key=lambda t: t[0][0] * t[0][1])


def _fill(sizes, order, width):
    """Puts each picture into the topmost free rectangle that holds it."""
    free = [(0, 0, width, MAX_SIDE)]
    places = {}
    for name in order:
        w, h = sizes[name]
        corners = [(y0, x0) for x0, y0, x1, y1 in free if x1 - x0 >= w and y1 - y0 >= h]
        if not corners:
            return None
        y, x = min(corners)
        places[name] = (x, y)
        free = _without(free, x, y, x + w, y + h)
    return (max(x + sizes[name][0] for name, (x, _) in places.items()),
            max(y + sizes[name][1] for name, (_, y) in places.items())), places


def _without(free, left, top, right, bottom):
    kept, cut = [], set()
    for x0, y0, x1, y1 in free:
        if left >= x1 or right <= x0 or top >= y1 or bottom <= y0:
            kept.append((x0, y0, x1, y1))
        else:
            sides = ((x0, y0, left, y1), (right, y0, x1, y1), (x0, y0, x1, top), (x0, bottom, x1, y1))
            cut.update(r for r in sides if r[0] < r[2] and r[1] < r[3])
    rivals = [*kept, *cut]
    return kept + [r for r in sorted(cut) if not any(
        o != r and o[0] <= r[0] and o[1] <= r[1] and o[2] >= r[2] and o[3] >= r[3] for o in rivals)]


def _bleed(picture):
    """Gives clear pixels their neighbours' colour, so that filtering draws no dark rim."""
    pixels = np.array(picture)
    height, width = pixels.shape[:2]
    alpha = np.pad(pixels[..., 3:].astype(np.int32), ((1, 1), (1, 1), (0, 0)))
    colour = np.pad(pixels[..., :3], ((1, 1), (1, 1), (0, 0))) * alpha

    def around(plane):
        return sum(plane[y:y + height, x:x + width] for y in range(3) for x in range(3))

    clear = pixels[..., 3] == 0
    pixels[clear, :3] = (around(colour) // np.maximum(around(alpha), 1))[clear]
    return Image.fromarray(pixels)


def make(page_name, pictures):
    """Returns the page and the atlas text for {region: picture with a clear border}."""
    size, places = pack({name: picture.size for name, picture in pictures.items()})
    page = Image.new("RGBA", size)
    lines = [page_name, "size: %d,%d" % size, "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    for name, picture in sorted(pictures.items()):
        page.paste(_bleed(picture), places[name])
        lines += [name, "  rotate: false", "  xy: %d, %d" % places[name],
                  "  size: %d, %d" % picture.size, "  orig: %d, %d" % picture.size,
                  "  offset: 0, 0", "  index: -1"]
    return page, "\n".join(lines) + "\n"
