"""SVG sheets, and cutting from them documents that stand alone and hold only what they use.

In such a document styles are written onto the elements, and each id carries its sheet's name,
so that elements of several sheets can meet in it.
"""
import functools
import io
import os
import re
import xml.etree.ElementTree as ElementTree
from collections import defaultdict
from html import escape
from pathlib import Path
from urllib.parse import unquote

from . import css
from .jobs import SourceError, run_tool

FONT_CONFIG = Path(__file__).with_name("fonts.conf")

_URL = re.compile(r"""url\(\s*['"]?([^)'"]*?)['"]?\s*\)""")
_NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
_NOT_INHERITED = {"id", "x", "y", "width", "height", "viewBox", "version", "preserveAspectRatio"}
_NOT_DRAWN = {"style", "title", "desc", "metadata"}
_TEXT = {"text", "tspan", "textPath"}


def _parse(text, source):
    """Parses SVG into plain names, dropping what editors add in name spaces of their own."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(source, error) from error
    for element in root.iter():
        element.tag = element.tag.removeprefix("{http://www.w3.org/2000/svg}")
        for name in [name for name in element.attrib if name[0] == "{"]:
            value = element.attrib.pop(name)
            if name.endswith("}href"):
                element.set("href", value)
    return root


def _attributes(values):
    return "".join(f' {name}="{escape(value)}"' for name, value in values.items())


class Sheet:
    """One SVG file. Ids and classes that it lacks are looked up in `base`, finally the palette."""

    def __init__(self, path, root, base, name, style=""):
        self.path, self.root, self.base, self.name = path, root, base, name
        self.parents = {child: parent for parent in root.iter() for child in parent}
        self.elements = {}
        for element in root.iter():
            if (id_ := element.get("id")) and self.elements.setdefault(id_, element) is not element:
                raise SourceError(path, f"two elements have the id '{id_}'")

        self.classes = set()
        self.rules = defaultdict(list)  # By a class that the rule needs, or by None.
        style += "".join(element.text or "" for element in root.iter("style"))
        for order, rule in enumerate(css.parse(style, path)):
            self.classes.update(*(step.classes for step in rule.steps))
            self.rules[min(rule.steps[-1].classes, default=None)].append((order, rule))
        self.chain = (base.chain if base else []) + [self]
        self._written = {}

    @property
    def pictures(self):
        return [element for element in self.root if element.tag == "svg"]

    def find(self, reference):
        """Returns the sheet and the element that `#id` or `file.svg#id` stands for."""
        file, _, id_ = unquote(reference).partition("#")
        home = self
        if file:
            path = (self.path.parent / file).resolve()
            if not path.is_file():
                raise SourceError(self.path, f"'{reference[:80]}' names no sheet")
            home = load(path)
        for sheet in reversed(home.chain):
            if id_ in sheet.elements:
                return sheet, sheet.elements[id_]
        raise SourceError(self.path, f"nothing has the id '{reference}'")

    def document(self, ids, box, scale=1):
        """An SVG document of the elements `ids`, showing `box` = (x, y, width, height) at `scale`.

        As with <use>, an element is drawn without the transforms and styles of its ancestors.
        """
        needs = []
        uses = "".join(self._write_use(f"#{id_}" if "#" not in id_ else id_, needs) for id_ in ids)
        x, y, width, height = box
        pixels = [max(1, round(length * scale)) for length in (width, height)]
        return self._assemble(uses, needs, *pixels, f' viewBox="{x} {y} {width} {height}" preserveAspectRatio="none"')

    def picture_document(self, picture):
        """An SVG document of one of `pictures`."""
        try:
            width, height = (float(picture.get(side, "")) for side in ("width", "height"))
        except ValueError:
            width = height = 0.0
        if not all(side >= 1 and side.is_integer() for side in (width, height)):
            raise SourceError(self.path, f"{picture.get('id')} needs a whole width and height")
        body, needs = self._write(picture)
        return self._assemble(body, needs, int(width), int(height), drawn=picture)

    def _assemble(self, body, needs, width, height, view="", drawn=None):
        needs = list(needs)
        inherited = self._inherited(needs)
        found = {}
        for sheet, element in needs:  # The list grows as we go.
            if element not in found:
                found[element] = sheet
                needs += sheet._write(element)[1]

        def is_there(sheet, element):
            while element is not None and element is not drawn:
                element = sheet.parents.get(element)
                if element in found:
                    return True
            return element is not None

        defs = "".join(sheet._write(element)[0] for element, sheet in found.items() if not is_there(sheet, element))
        return (f'<svg {_NAMESPACES} width="{width}" height="{height}"{view}{_attributes(inherited)}>'
                f"<defs>{defs}</defs>{body}</svg>")

    def _inherited(self, needs):
        values = {}
        for sheet in self.chain[1:] or self.chain:
            values |= sheet._values(sheet.root, needs)
        return {name: value for name, value in values.items() if name not in _NOT_INHERITED}

    def _unique(self, id_):
        return re.sub(r"[^A-Za-z0-9.-]", lambda match: f"_{ord(match[0]):x}_", f"{self.name}.{id_}")

    def _link(self, reference, needs):
        sheet, element = self.find(reference)
        needs.append((sheet, element))
        return "#" + sheet._unique(element.get("id"))

    def _link_urls(self, value, needs):
        return _URL.sub(lambda match: f"url({self._link(match[1], needs)})", value) if "url(" in value else value

    def _style(self, element, needs):
        """The declarations of the rules that match, the strongest last."""
        classes = element.get("class", "").split()
        for name in classes:
            if not any(name in sheet.classes for sheet in self.chain):
                raise SourceError(self.path, f"no style has the class '{name}'")
        matches = [(rule.specificity, depth, order, rule.declarations)
                   for depth, sheet in enumerate(self.chain) for name in (None, *classes)
                   for order, rule in sheet.rules.get(name, ()) if rule.matches(element, self.parents)]
        return [self.chain[depth]._link_urls(text, needs) for _, depth, _, text in sorted(matches) if text]

    def _values(self, element, needs):
        """An element's attributes as a document has them."""
        values = {name: self._link_urls(value, needs) for name, value in element.items() if name != "class"}
        if style := self._style(element, needs):
            values["style"] = ";".join(style + [values.get("style", "")])
        if "id" in values:
            values["id"] = self._unique(values["id"])
        if "href" in values:
            values["href"] = self._link(element.get("href"), needs)
            home = needs[-1][0]
            if element.tag == "use" and home not in self.chain:
                # What comes from another sheet keeps the defaults that it was drawn with.
                ours = self._inherited([])
                values = {n: v for n, v in home._inherited(needs).items() if ours.get(n) != v} | values
        if element.tag == "svg" and self.parents.get(element) is self.root:
            values.pop("x", None)
            values.pop("y", None)
        return values

    def _write_use(self, reference, needs):
        return f"<use{_attributes(self._values(ElementTree.Element('use', href=reference), needs))}/>"

    def _write(self, element):
        """Returns an element's text, and the sheets and elements that it refers to."""
        if element not in self._written:
            needs = []
            keeps_text = element.tag in _TEXT
            parts = [f"<{element.tag}{_attributes(self._values(element, needs))}>"]
            if keeps_text:
                parts.append(escape(element.text or ""))
            for child in element:
                if child.tag not in _NOT_DRAWN and child.tag[0] != "{":
                    text, more = self._write(child)
                    parts.append(text)
                    needs += more
                if keeps_text:
                    parts.append(escape(child.tail or ""))
            self._written[element] = "".join(parts) + f"</{element.tag}>", needs
        return self._written[element]


@functools.cache
def palette(sources):
    """The sheet behind all others: palette.svg with the rules of palette.css."""
    shapes, styles = sources / "palette.svg", sources / "palette.css"
    root = _parse(shapes.read_bytes() if shapes.exists() else "<svg/>", shapes)
    return Sheet(shapes, root, None, "palette", styles.read_text() if styles.exists() else "")


@functools.cache
def _load(path):
    if path.name == "palette.svg":
        return palette(path.parent)
    # Sheets lie in the folders beside the palette, or deeper.
    sources = next((top for top in path.parents if (top / "palette.css").exists()), path.parent.parent)
    return Sheet(path, _parse(path.read_bytes(), path), palette(sources), str(path.relative_to(sources)))


def load(path):
    return _load(Path(path).resolve())


def generated(source, body, base=None):
    """A sheet of the SVG text `body`, which the script `source` wrote. It may use all of `base`."""
    root = _parse(f"<svg {_NAMESPACES}>{body}</svg>", source)
    return Sheet(source, root, base or palette(source.parent.parent), "generated")


def render(document):
    """Draws a document into an RGBA image with straight alpha."""
    from PIL import Image

    env = os.environ | {"FONTCONFIG_FILE": str(FONT_CONFIG), "LC_ALL": "C.UTF-8"}
    return Image.open(io.BytesIO(run_tool("rsvg-convert", feed=document.encode(), env=env))).convert("RGBA")


def save_png(image, path):
    """Saves with light compression, and without alpha if it is opaque: both load faster."""
    opaque = image.getchannel("A").getextrema()[0] == 255
    (image.convert("RGB") if opaque else image).save(path, "PNG", compress_level=3)
