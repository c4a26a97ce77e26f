"""The internet's checklist set: eight emoji, each standing on the key that types it."""

from kit import *


def on_key(fill, *parts):
    return box(0, 47, 60, 22, 8, fill), box(0, 43, 48, 11, 5, fill.pale, 0), parts


@toy(3100)
def tears_of_joy():
    yield on_key(BLUE, at(0, 0, circle(0, 0, 38, GOLD), shine(-17, -23), face(0, -8, "happy", 1.3, "laugh"),
                        mirror(drop(42, 4, 1.5, rot=-55)), rot=-16))


@toy(3101)
def heart_eyes():
    yield on_key(PINK, circle(0, 8, 34, GOLD), face(0, 8, "happy", 1.1, "laugh"), mirror(heart(19, -2, 1.6, rot=12)))
    yield heart(-36, -40, 1.3, PINK, -20), heart(4, -46, 1, RED), heart(42, -34, 1.5, PINK, 20)


@toy(3102)
def thumbs_up():
    yield on_key(MINT, path("M-28-4q18-12 20-44q12-10 20 2q4 12-2 32h22v54h-40l-20-6z", GOLD),
                 (box(33 - i * 1.5, -8 + i * 13.5, 26, 14, 7, GOLD, 3) for i in range(4)))
    yield box(-36, 16, 19, 50, 5, VIOLET), circle(-36, 30, 3, SNOW, 0), face(-3, 12, "wink", 0.65)
    yield shine(0, -38, 5, -70), sparkle(36, -40, 1.2)


@toy(3103)
def mind_blown():
    yield on_key(VIOLET, path("M-10 0q4-14-4-28h28q-8 14-4 28z", ORANGE, 3), puff(0, -38, 38, 13, ORANGE, n=10),
                 puff(0, -39, 20, 6, YELLOW, 0, n=7),
                 path("M-34-8l11 6 8-9 10 9 10-9 9 9 9-8 11 2c8 66-76 66-68 0z", GOLD), face(0, 14, "surprised", 1))
    yield mirror(poly("42 -16 54 -18 48 -6", GOLD, 2.6))


@toy(3104)
def cool_shades():
    yield on_key(NAVY, mirror(limb("M28 18q18 8 20-6", GOLD, 6, 3), poly("42 12 44 -2 49 6 58 2 54 15", GOLD, 3)),
                 circle(0, 4, 36, GOLD))
    yield path("M-30-16q-8-30 24-34q24-2 40-8q4 22-14 28q8 4 10 12q-30-14-60 2z", COCOA)
    yield face(0, 2, "cool", 1.35, cheeks=False), sparkle(-44, -32, 1.2, WHITE)


@toy(3105)
def choco_swirl():
    yield on_key(ORANGE, box(0, 26, 98, 30, 15, BROWN), box(0, 2, 74, 28, 14, BROWN),
                 path("M-14-10q-16-4-8-18q18-6 20-26q24 10 20 26q10 14-4 18z", BROWN))
    yield shine(-10, -22, 5), face(0, 4, "surprised", 1.15, "none", cheeks=False), at(0, 14, MOUTHS["grin"], s=1.2)
    yield (box(x, y, 8, 3.5, 2, fill, 0, rot=x * 4) for x, y,
           fill in ((-34, 26, PINK), (32, 24, MINT), (8, -26, YELLOW), (22, 33, SNOW), (-22, 32, YELLOW)))


@toy(3106)
def party_popper():
    yield on_key(GREEN, at(2, 2, inside(path("M-27-20L0 44L27-20z", GOLD), line("M-20 16l40 8M-20 28l40 8", PINK, 5)),
                        ellipse(0, -20, 27, 9, WINE, 3.5), face(0, -2, "laugh", 0.6), rot=16))
    yield limb("M2-18q-14-10-4-18t-4-18", BLUE, 3.5, 2.2), limb("M10-14q16-6 14-18t16-18", PINK, 3.5, 2.2)
    yield limb("M16-8q12-8 20-2t18-8", MINT, 3.5, 2.2)
    yield star(-30, -40, 9, GOLD), dots("50 -34 14 -50", 4.5, VIOLET, 2.4), sparkle(46, 12, 1, RED)


@toy(3107)
def innocent_eggplant():
    yield on_key(RED, path("M2-26q20-14 32 6c6 30-14 62-48 62c-34-2-36-40-10-46q20-4 26-22z", VIOLET),
                 limb("M22-30l6-9", FOREST, 5, 3))
    yield path("M-2-22q20-22 40 4l-10-1-4 11-9-11z", GREEN, 3), shine(-28, 8, 6), face(-6, 15, "cute", 0.85, "o")
    yield halo(18, -51, 1.1, rot=6), wing(30, 16, 0.8)
