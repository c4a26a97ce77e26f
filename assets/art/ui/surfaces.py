"""Panels, pills and other stretchable surfaces."""

from kit import *
from motifs.scenery import soft_light, starfield, sunburst

NIGHT = WALL.dark
RARITY_COLOURS = {"common": PINK, "rare": BLUE, "epic": VIOLET, "legendary": GOLD}


@picture("Ui/panel", 160, 160, slices=(48, 48, 48, 56))
def panel():
    return box(0, 5, 154, 144, 42, "#e2aecb", 5), box(0, -5, 154, 144, 42, CREAM, 5)


def _card(fill, edge):
    return box(0, 2, 92, 88, 20, edge, 3), box(0, -2, 92, 88, 20, fill, 3)


@picture("Ui/card", 96, 96, slices=(24, 24, 24, 28))
def card():
    return _card(Gradient("#ffffff", "#fff6ee"), "#ecc9d8")


@picture("Ui/card_{}", 96, 96, slices=(24, 24, 24, 28), each=RARITY_COLOURS | {"done": GREEN, "locked": GREY})
def coloured_card(colour):
    return _card(Gradient(colour.pale, colour.light), colour.dark)


@picture("Ui/well", 96, 96, slices=(24, 28, 24, 24))
def well():
    return box(0, 0, 96, 96, 22, "#e3bfc4", 0), box(0, 2.5, 96, 91, 22, "#f6dcd6", 0)


@picture("Ui/pill_dark", 96, 42, slices=(21, 20, 21, 20))
def pill_dark():
    return box(0, 0, 93, 39, 19.5, NIGHT, 3)


@picture("Ui/pill_white", 96, 42, slices=(21, 20, 21, 20))
def pill_white():
    return box(0, 0, 93, 39, 19.5, SNOW, 3)


@picture("Ui/rounded", 48, 48, slices=(14, 14, 14, 14))
def rounded():
    return box(0, 0, 48, 48, 13, SNOW, 0)


@picture("Ui/selection", 96, 96, slices=(28, 28, 28, 28))
def selection():
    return limb("M-22-43h44q21 0 21 21v44q0 21-21 21h-44q-21 0-21-21v-44q0-21 21-21z", GOLD, 5, 2)


@picture("Ui/field", 120, 56, slices=(18, 20, 18, 18))
def field():
    return inside(box(0, 0, 116, 52, 15, LILAC.light, 3), box(0, 5, 116, 52, 15, SNOW, 0))


@picture("Ui/ribbon", 320, 84, slices=(76, 0, 76, 0))
def ribbon():
    yield mirror(path("M100-18h57l-18 29 18 29h-57z", VIOLET.deep))
    yield box(0, -3, 232, 62, 22, VIOLET.deep), box(0, -9, 232, 62, 22, VIOLET), box(0, -31, 204, 6, 3, SNOW, 0, 0.5)


@picture("Ui/bubble", 96, 96, slices=(28, 28, 28, 28))
def bubble():
    return box(0, 0, 92, 92, 25, SNOW)


@picture("Ui/bubble_tail", 36, 28, origin=(18, 0), pivot=(18, 6))
def bubble_tail():
    yield path("M-14 0h28v4Q8 18-8 25Q-3 14-14 4z", SNOW, 0), line("M15 4Q8 18-8 25Q-3 12-15 4", INK, 4)


@picture("Ui/rays", 320, 320)
def rays():
    return [sunburst(0, 0, 160 - 3 * i, o=0.047) for i in range(32)]


@picture("Ui/glow", 160, 160)
def glow():
    return soft_light(0, 0, 80, strength=0.13, steps=32)


@picture("Ui/shadow", 120, 24)
def shadow():
    return ellipse(0, 0, 60, 12, INK, 0, 0.18)


@picture("Ui/wall", 540, 1260, origin=(0, 0))
def wall():
    return rect(0, 0, 540, 1260, 0, WALL, 0), starfield(70, 0, 0, 540, 1260, LILAC.dark, 0.1)
