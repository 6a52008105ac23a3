"""Vuvo. Of a pair, 1 is on the right of the screen and 2 on the left; she walks and flies to the left.

Outfits: "fairy", "girl", and "change" for what she wears only on the way from one to the other.
Slots with capitals are named by the scenes, which show and hide them.
"""
from pathlib import Path

from resources.skeletons import *

SIDES = {1: 1, 2: -1}
MOUTHS = {name: f"mouth-{name}" for name in ("smile", "sad", "laugh", "ah", "ee", "oh", "wail", "chew")}
HANDS = {name: f"hand-{name}" for name in ("loose", "open", "fist")}
HELD = {"nothing": None, "wand": "wand", "phone": "phone"}
# The places that level 1 tends, each with its bone and the angle of its leaf.
SPOTS = {1: ("arm1", (60, -474), -10), 2: ("arm1", (70, -424), 50), 3: ("arm2", (-56, -444), -80)}


def pair(name, bone, parts, **more):
    """The slots of both sides. `name` and `bone` hold {} for the side, or `name` is two names."""
    names = [name.format(side) for side in SIDES] if isinstance(name, str) else name
    flipped = {key: part and mirrored(part) for key, part in parts.items()} if isinstance(parts, dict) else mirrored(parts)
    return [Slot(names[0], bone.format(1), parts, **more), Slot(names[1], bone.format(2), flipped, **more)]


def side_by_side(*pairs):
    """All of side 1, then all of side 2, so that limbs can cross."""
    return [slot for side in zip(*pairs) for slot in side]


def _limbs(side, sign):
    return [Bone(f"{name}{side}", parent.format(side), (sign * x, y)) for name, parent, x, y in (
        ("wing", "body", 16, -440),
        ("arm", "body", 54, -474), ("forearm", "arm{}", 76.3, -384.7), ("hand", "forearm{}", 96.1, -305.2),
        ("thigh", "hips", 29, -320), ("shin", "thigh{}", 32.7, -180), ("foot", "shin{}", 36, -46))]


def _spots(number, bone, at, angle):
    leaf_at = (at[0] * 1.08, at[1] - 4)
    return [Slot(f"blood_Dawn{number}", bone, Part("scrape-drip", at=at), "change"),
            Slot(f"blood{number}", bone, Part("scrape", at=at), "change"),
            Slot(f"leave{number}", bone, Part("leaf", angle=angle, at=leaf_at), "change")]


VUVO = Rig(
    sheets=[Path(__file__).with_name("vuvo.svg")],
    bones=[Bone("ground", "root", (0, 0)), Bone("hips", "root", (0, -330)), Bone("body", "hips", (0, -370)),
           Bone("head", "body", (0, -528)), Bone("hair", "head", (0, -690)), Bone("features", "head", (0, -600)),
           Bone("brows", "features", (0, -650)), Bone("tears", "features", (0, -574)),
           *_limbs(1, 1), *_limbs(2, -1)],
    slots=[
        Slot("shadow", "ground", Part("ground-shadow", density=0.4)),
        *pair("Fly{}", "wing{}", "wing", outfit="fairy"),
        Slot("Rb_Back", "head", "ribbon-back", "change"),
        Slot("hair_back", "hair", "hair-back"),
        Slot("PAnt_Back", "hips", "jeans-seat", "girl"),
        *pair(("Leg1", "leg2"), "thigh{}", "thigh", outfit="fairy"),
        *pair("shin{}", "shin{}", "shin"),
        *pair("foot{}", "foot{}", "foot"),
        Slot("Cloth_Pant", "hips", "plain-jeans", "change"),
        *side_by_side(pair("Pant_S{}", "thigh{}", "jeans-thigh", outfit="girl"),
                      pair("jeans_shin{}", "shin{}", "jeans-shin", outfit="girl"),
                      pair("Old_S{}", "foot{}", "slipper", outfit="fairy"),
                      pair("New_open{}", "foot{}", "sneaker-open", outfit="change"),
                      pair("New_Close{}", "foot{}", "sneaker-tied", outfit="girl")),
        *pair("Hand{}", "arm{}", "upper-arm"),
        Slot("Sceleton", "body", "torso"),
        Slot("Fairy Dress", "body", "fairy-dress", "fairy"),
        Slot("Cloth_Top", "body", "plain-top", "change"),
        Slot("Ready_Dress", "body", "tunic", "girl"),
        Slot("Face", "head", "face"),
        Slot("nose", "features", "nose"),
        Slot("eyebrow2", "features", "lid-creases"),
        Slot("Blink", "features", {name: f"eyes-{name}" for name in ("open", "sad", "shut", "glad")}),
        Slot("Eye lass", "features", {name: f"lashes-{name}" for name in ("open", "shut", "glad")}),
        Slot("eyebrow1", "brows", {"calm": "brows-calm", "sad": "brows-sad"}),
        # Scenes leave any one or more of the three mouths showing, so all three do the same.
        *(Slot(name, "features", MOUTHS) for name in ("Lips_Normal", "SAd", "open")),
        *pair("tear{}", "tears", {"dry": None, "tear": "tear"}),
        Slot("hair", "head", "hair-front"),
        Slot("Rb_Setted", "head", "ribbon-laid", "change"),
        Slot("Ribbon", "head", "ribbon-tied", "girl"),
        *side_by_side(pair("forearm{}", "forearm{}", "forearm"), pair("held{}", "hand{}", HELD),
                      pair("hand{}", "hand{}", HANDS)),
        *(slot for number, spot in SPOTS.items() for slot in _spots(number, *spot)),
    ])


def left_empty(*names):
    """Slots for a scene to hide, which need no room in the atlas."""
    return [Slot(name, "root") for name in names]


# Level 7 hides these by name.
NOT_WORN = left_empty(*(slot.name for slot in VUVO.slots if slot.outfit in ("fairy", "change")), "Ribbon")


def mouth(*shapes):
    return sum((cycle(slot, *shapes) for slot in ("Lips_Normal", "SAd", "open")), Motion())


def eyes(*steps):
    """Steps of (phase, look), for the eyes and their lashes."""
    return show("Blink", *steps) + show("Eye lass", *((t, "open" if look == "sad" else look) for t, look in steps))


def blink(*phases, look="open", length=0.03):
    return eyes((0, look), *(step for t in phases for step in ((t, "shut"), (t + length, look))))


def arm(side, shoulder=0, elbow=0, wrist=0, hand=None):
    """Positive angles swing the arm away from her body."""
    swing = turn(f"arm{side}", shoulder) + turn(f"forearm{side}", elbow) + turn(f"hand{side}", wrist)
    return swing * -SIDES[side] + (show(f"hand{side}", hand) if hand else Motion())


def arms(*angles, **more):
    return arm(1, *angles, **more) + arm(2, *angles, **more)


def about(middle, curve):
    return lambda t: middle + curve(t)


def tilt(angle):
    """Turns the head, while her hair goes on hanging."""
    return turn("head", angle) + turn("hair", angle) * -0.55


def on_the_phone(side):
    sign = SIDES[side]
    return (VUVO.reach(f"arm{side}", f"forearm{side}", f"hand{side}", (sign * 112, -548), -sign)
            + turn(f"hand{side}", sign * 22) + show(f"held{side}", "phone") + tilt(sign * 4))


def _stride(side, phase):
    def during(*points):
        return keys(*points, cycles=4, phase=phase)

    return (turn(f"thigh{side}", about(3, wave(13, 4, phase + 0.25))) + move(f"thigh{side}", x=-9 * SIDES[side])
            + turn(f"shin{side}", during((0, -2), (0.35, -4), (0.7, -32), (1, -2)))
            + turn(f"foot{side}", during((0, -6), (0.3, 4), (0.55, 10), (0.8, 4), (1, -6)))
            + turn(f"arm{side}", wave(-7, 4, phase + 0.25))
            + turn(f"forearm{side}", about(5, wave(-7, 4, phase + 0.2))))


# Every motion below is timed for an animation of four seconds.
BREATHE = (move("body", y=swell(-2.5, 2)) + move("head", y=swell(-1, 2, -0.1)) + tilt(wave(1.6))
           + turn("hair", wave(0.8, 2, -0.2)))
EASY_ARMS = arms(swell(2, 2), swell(-4, 2, -0.1), wave(3, 2))
GLANCE = move("features", x=-4)
SPEECH = mouth(*"ah ee oh smile ee ah laugh ee smile oh ah ee ah oh ee smile".split() * 2)
NOD = move("head", y=swell(1.5, 6)) + tilt(wave(1.5, 3)) + move("brows", y=swell(-3, 3))
WORRY = show("eyebrow1", "sad")
TEARS = (show("tear1", (0, "tear"), (0.45, None)) + show("tear2", (0, None), (0.5, "tear"), (0.95, None))
         + move("tears", y=keys((0, -4), (0.92, 26), (1, -4), cycles=2)))
HOVER = (move("hips", y=wave(10, 2)) + turn("hips", about(-4, wave(1.5, 2, 0.2))) + show("shadow", None)
         + sum((stretch(f"wing{side}", x=swell(-0.42, 10)) + turn(f"wing{side}", wave(6 * sign, 10))
                for side, sign in SIDES.items()), Motion())
         + turn("thigh1", wave(3, 2)) + turn("shin1", about(-34, wave(8, 2, -0.15))) + turn("foot1", 38)
         + turn("thigh2", about(-3, wave(-3, 2))) + turn("shin2", about(-8, wave(5, 2, -0.3))) + turn("foot2", -34)
         + turn("hair", about(-2, wave(2, 2, -0.2))) + tilt(about(4, wave(2, 2))) + GLANCE
         + arm(1, about(20, wave(5, 2, -0.2)), about(12, wave(6, 2, -0.3)), 22, hand="open")
         + arm(2, about(22, wave(3, 2)), about(72, wave(9, 2, -0.1)), wave(8, 2, -0.2), hand="fist")
         + show("held2", "wand"))

VUVO.animations.update(
    stand=Animation(4, BREATHE, EASY_ARMS, blink(0.3, 0.82)),
    talk=Animation(4, BREATHE, NOD, SPEECH, blink(0.2, 0.7), arm(1, swell(3, 2), swell(-6, 2)),
                   arm(2, about(3, wave(3, 2)), about(112, wave(14, 2, -0.1)), about(-14, wave(10, 2, -0.2)), hand="open")),
    # Her upper arms stay where they hang, for level 1 has its leaves on them.
    sad=Animation(4, move("body", y=swell(2.5, 4)), move("head", y=5), move("features", y=4), tilt(about(-5, wave(2))),
                  arms(-2, about(-52, swell(-4, 4)), -12), WORRY, TEARS, blink(0.55, look="sad", length=0.05),
                  mouth("sad", "sad", "wail", "sad", "sad", "sad", "wail", "wail")),
    # Her feet stay where they are, for level 1 has her shoes put on meanwhile.
    happy=Animation(4, move("body", y=swell(-4, 4)), turn("body", wave(2, 2)), tilt(wave(4, 2, -0.08)), move("brows", y=-3),
                    arms(about(18, swell(7, 4)), about(102, wave(14, 4)), wave(12, 4, -0.15), hand="open"),
                    eyes((0, "open"), (0.25, "glad"), (0.5, "open"), (0.85, "shut"), (0.88, "open")), mouth("laugh")),
    walk=Animation(4, _stride(1, 0), _stride(2, 0.5), stretch("foot1", x=-2), move("hips", y=about(7, swell(-8, 8))),
                   turn("body", about(-1.5, wave(1, 4))), turn("hair", about(-2, wave(1.5, 8))), move("features", x=-8),
                   blink(0.6)),
    eat=Animation(4, BREATHE, move("head", y=swell(2.5, 10)), arms(4, about(-118, wave(5, 4)), -10), eyes((0, "glad")),
                  mouth("ah", "ah", *["chew", "smile"] * 8, "laugh", "laugh")),
    fly=Animation(4, HOVER, blink(0.35, 0.85)),
    fly_and_talk=Animation(4, HOVER, NOD, SPEECH, blink(0.35, 0.85)))


def calling(side):
    """The two animations of a call, with the phone in hand `side`."""
    other = 3 - side
    listen = Animation(4, BREATHE, on_the_phone(side), blink(0.3, 0.8))
    return {"normal_calling": listen + arm(other, swell(2, 2), swell(-4, 2)),
            "Talk_In_call": listen + NOD + SPEECH + arm(other, 3, about(-70, wave(14, 2)), wave(10, 2))}
