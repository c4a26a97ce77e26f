"""Tumblett, in parts for the machine and whole for popups. Her body's centre is the origin."""

from kit import *

HINGE = (24, 38)
EXPRESSIONS = {
    "idle": face(0, 2, "lady"), "blink": face(0, 2, "calm"), "wink": face(0, 2, "wink"),
    "happy": face(0, 2, "happy", mouth="laugh"), "sad": face(0, 4, "cry", mouth="frown"),
    "strain": face(0, 2, "strain"), "surprised": face(0, 2, "surprised"), "love": face(0, 2, "love"),
    "smug": face(0, 2, "smug"), "sleepy": face(0, 2, "sleepy"),
}


def head_picture(resource, each=None):
    """The canvas that her body, faces and hats share, so that they line up when stacked."""
    return picture(resource, 160, 180, origin=(80, 130), pivot=(80, 130), each=each)


def everyday_crown():
    return crown(22, -43, rot=20)


@head_picture("Heroine/body")
def body():
    return (path("M-48 22q-6-62 48-62t48 62q-2 18-48 18t-48-18z", MINT), box(0, 6, 72, 44, 21, CREAM, 3),
            shine(-24, -27, rot=-25))


@head_picture("Heroine/face_{}", EXPRESSIONS)
def expression(parts):
    return parts


@picture("Heroine/prong", 48, 84, origin=(14, 14), pivot=(14, 14))
def prong():
    """The right one, about its hinge."""
    return path("M2-8q36 18 24 52q-6 14-24 20q14-18 8-34q-4-12-20-22z", STEEL), circle(0, 0, 8, GOLD, 3)


@picture("Heroine/prong_left", 48, 84, origin=(34, 14), pivot=(34, 14))
def left_prong():
    return flip(prong())


def tumblett(x=0, y=0, mood="wink", s=1, rot=0, spread=(0, 0), hat=None, holding=(), cable=0):
    """The whole figure; `spread` opens her left and right prongs, in degrees."""
    left, right = (at(*HINGE, prong(), rot=-angle) for angle in spread)
    return at(x, y, cable and hanging_cable(-30 - cable, cable), at(0, 76, holding), flip(left), right, body(),
              EXPRESSIONS[mood], everyday_crown() if hat is None else hat, s=s, rot=rot)


def hanging_cable(top, length):
    return rect(-5, top, 10, length, 0, INK, 0), rect(-1.8, top, 3.6, length, 0, "#dfe4f5", 0)


@picture("Heroine/cable", 10, 64, origin=(5, 0), slices=(0, 4, 0, 4))
def cable_length():
    return hanging_cable(0, 64)


@picture("Heroine/trolley", 68, 36)
def trolley():
    return box(0, 0, 60, 28, 10, GOLD), dots("-18 1 18 1", 3.5, GOLD.deep), box(0, -7, 36, 4, 2, SNOW, 0, 0.6)


# Her shadow on the cabinet's floor: soft-edged, and dark enough to read on every world's floor.
@picture("Heroine/shadow", 120, 28)
def floor_shadow():
    return [ellipse(0, 0, 58 - 5 * i, 12 - i, INK, 0, 0.08) for i in range(8)]


@picture("Heroine/rail", 480, 16, slices=(8, 0, 8, 0))
def rail():
    return box(0, 0, 500, 12, 0, STEEL, 3)


@picture("Heroine/pose_{}", 220, 200, origin=(110, 82), each={
    "idle": tumblett(mood="idle"),
    "wink": (tumblett(rot=-5, spread=(0, 70)), sparkle(-72, -30, 1.4)),
    "happy": (tumblett(mood="happy", spread=(85, 85)), sparkle(-72, -30, 1.5), sparkle(74, -20, 1.1, PINK)),
    "sad": tumblett(mood="sad", rot=5, spread=(-14, -14), hat=crown(40, -33, rot=48)),
    "surprised": (tumblett(mood="surprised", spread=(40, 40), hat=crown(26, -58, rot=32)),
                  line("M-58-34l-12-10M-44-48l-7-14M-66-16l-15-3", GOLD, 5)),
    "love": (tumblett(mood="love", rot=4, spread=(12, 12), holding=heart(0, 0, 2.2)), heart(-70, -30, 1.1, PINK, -20)),
    "sleepy": (tumblett(mood="sleepy", rot=-7, spread=(-10, -10)), letters(70, -22, "Z", 14, SNOW, 3, 2),
               letters(88, -48, "Z", 20, SNOW, 3, 2)),
})
def pose(parts):
    return parts
