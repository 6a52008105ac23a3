"""Each thing as it lies in the room, and as the strip shows it. A picture's box is where a tap finds it."""
SHEET = "things.svg"

THINGS = [
    ("books", 78, 62), ("pencil-case", 80, 50), ("teddy", 62, 72), ("glasses", 72, 50), ("ball", 68, 68),
    ("alarm-clock", 62, 68), ("cap", 76, 54), ("notebook", 66, 60), ("camera", 72, 60), ("umbrella", 54, 86),
    ("crayons", 58, 70), ("headphones", 78, 78), ("set-square", 78, 54), ("bottle", 50, 70), ("calculator", 52, 64),
    ("scissors", 56, 80), ("phone", 54, 64), ("lunch-box", 76, 66), ("pencil", 76, 58), ("paints", 86, 62),
    ("apple", 58, 64)]
WITHOUT_SHADOW = {"cap", "headphones", "scissors", "pencil", "umbrella"}
THUMB = 88


def pictures():
    for number, (thing, width, height) in enumerate(THINGS, 1):
        body = f'<use href="#{thing}" x="{width / 2}" y="{height / 2}"/>'
        if thing not in WITHOUT_SHADOW:
            body = f'<ellipse class="shadow" cx="50%" cy="{height - 6}" rx="50%" ry="6"/>' + body
        yield f"Use_{number}_Tamsk.png", width, height, body
        place = f"translate({THUMB / 2} {THUMB / 2}) scale({80 / max(width, height):.3f})"
        yield f"Thumb_{number}_Tamsk.png", THUMB, THUMB, f'<use href="#{thing}" transform="{place}"/>'
