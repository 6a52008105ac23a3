"""As much CSS as sheets need: tag, class and id selectors, descendants, children and lists."""
import re
from dataclasses import dataclass

from .jobs import SourceError

_COMPOUND = re.compile(r"(\*|[A-Za-z][\w-]*)?((?:[.#][\w-]+)*)")


@dataclass
class Compound:
    """A step of a selector, such as `path.pink`."""

    tag: str
    classes: frozenset
    ids: frozenset
    direct: bool  # It must be a child of the step before, not just a descendant.

    def matches(self, element):
        return (self.tag in ("*", element.tag) and self.classes.issubset(element.get("class", "").split())
                and self.ids <= {element.get("id")})


@dataclass
class Rule:
    steps: list
    declarations: str

    @property
    def specificity(self):
        return (sum(len(step.ids) for step in self.steps), sum(len(step.classes) for step in self.steps),
                sum(step.tag != "*" for step in self.steps))

    def matches(self, element, parents, index=-1):
        step = self.steps[index]
        if not step.matches(element):
            return False
        if -index == len(self.steps):
            return True
        while (element := parents.get(element)) is not None:
            if self.matches(element, parents, index - 1):
                return True
            if step.direct:
                break
        return False


def _steps(selector, source):
    steps, direct = [], False
    for word in selector.replace(">", " > ").split():
        if word != ">":
            match = _COMPOUND.fullmatch(word)
            if not match:
                raise SourceError(source, f"unsupported selector '{selector.strip()}'")
            classes, ids = (frozenset(re.findall(mark + r"([\w-]+)", match[2])) for mark in (r"\.", "#"))
            steps.append(Compound(match[1] or "*", classes, ids, direct))
        direct = word == ">"
    if not steps:
        raise SourceError(source, "a style rule has no selector")
    return steps


def parse(text, source):
    """Returns the rules of a style sheet, one for each selector. Imports are left to the caller."""
    text = re.sub(r"/\*.*?\*/|@import[^;]*;", "", text, flags=re.S)
    block = r"([^{}]*)\{([^{}]*)\}"
    if rest := re.sub(block, "", text).strip():
        raise SourceError(source, f"cannot read the style near '{rest[:40]}'")
    return [Rule(_steps(selector, source), " ".join(body.split()).strip(";"))
            for selectors, body in re.findall(block, text) for selector in selectors.split(",")]
