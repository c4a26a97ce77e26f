"""The checklist set: a graduating class of punctuation marks."""

from kit import *
from motifs.school import *


@toy(5100)
def nosy_mark():
    yield limb("M-26-14C-26-44 30-44 28-14C27 2 2 0 2 12", VIOLET, 17), circle(2, 41, 16, VIOLET), shine(-3, 35, 5)
    yield face(6, -37, "surprised", 1, "none", gap=10, cheeks=False), ellipse(27, -16, 3.5, 4.5, TONGUE, 2.4)
    yield mortarboard(-29, -29, 0.9, rot=-45), sparkle(44, 26, 1.2)


@toy(5101)
def loud_mark():
    yield arms(18, -6, RED, 20, -14), path("M-26-24q0-12 26-12t26 12L12 22q-12 6-24 0z", RED), circle(0, 44, 13, RED)
    yield shine(-4, 40, 4)
    yield face(0, -15, "laugh", 0.75, gap=12), mortarboard(0, -35, 1)
    yield mirror(line("M28 20l12 8M36 6l14 2", GOLD.dark, 4))


@toy(5102)
def comma_llama():
    yield mirror(ellipse(27, -40, 7, 15, CREAM, 3.5, rot=18))
    yield merge(puff(0, -6, 33, 29, CREAM.mid, n=12), path("M34-4Q40 46-18 56Q8 38 4 16z", CREAM.mid))
    yield face(0, -10, "bored", 0.95, "none", gap=16), ellipse(0, 3, 11, 10, TAN, 2.6)
    yield line("M-3-1l3 3 3-3M0 2v4m-4 1q4 2 8 0", INK, 2), mortarboard(0, -33, 0.85)
    yield limb("M8 27q12 2 22-4", PINK, 5, 2.4)


@toy(5103)
def and_rew():
    yield limb("M44 48L-12-8C-34-36 22-44 16-18C12-2-38 4-36 30C-32 58 24 54 40 10", ORANGE, 13)
    yield circle(-2, -20, 21, ORANGE), face(-2, -22, "happy", 0.68, "laugh"), mortarboard(-4, -38, 0.88, rot=-8)
    yield dots("34 -22 44 -22 54 -22", 3.2)


@toy(5104)
def aster_risk():
    yield merge([limb("M0 8L{:.0f} {:.0f}".format(*polar(41, a, 0, 8)), MINT, 19) for a in range(0, 360, 72)],
                circle(0, 8, 25, MINT.mid))
    yield face(0, 6, "evil", 0.8, "grin"), mortarboard(0, -36, 0.95), box(26, 38, 20, 9, 3, PEACH, 2.2, rot=-35)


@toy(5105)
def parent_theses():
    for side, colour, mood in ((-1, BLUE, "calm"), (1, PINK, "lady")):
        yield stretch(side, 1, path("M18-52C70-30 70 36 18 56C34 24 34-20 18-52z", colour),
                      limb("M32 22l-12 4", colour, 5, 3), face(43, -2, mood, 0.5, gap=11))
    yield circle(0, 20, 19, GOLD), face(0, 19, "cute", 0.55), mortarboard(0, 2, 0.85), heart(0, -34, 0.9)


@toy(5106)
def gossip_quotes():
    for x, y, colour, mood in ((-29, -6, GREEN, "wink"), (29, 4, GOLD, "surprised")):
        yield at(x, y, path("M-2 24A25 24 0 1 1 25 0Q26 40-14 50Q0 38-2 24z", colour), face(0, -1, mood, 0.72),
                 mortarboard(0, -23, 0.95, rot=x * 0.3))


@toy(5107)
def full_stop():
    yield limb("M14 26q24 4 26-12", BLACK, 6), limb("M40 18v-36", STEEL, 4, 2.6)
    yield star(37, -32, 22, RED, 3.5, n=4, inner=1, rot=22.5), box(37, -32, 24, 7, 2, SNOW, 0)
    yield at(-16, 0, feet(52, GOLD), circle(0, 18, 34, SLATE), shine(-16, 0, 7), face(0, 18, "angry", 0.95, "flat"),
             mortarboard(-4, -14, 1.15, rot=-10))
