"""Chests, the daily wheel, the hat gacha and the balloon that carries an offer."""

from kit import *
from motifs.treasure import capsule, chest, coin, gem, gift, heap, ticket

SECTORS = 8
SECTOR_COLOURS = (PINK, CREAM, BLUE, CREAM, GOLD, CREAM, MINT, CREAM)


@picture("Rewards/chest_{}", 200, 180, origin=(100, 106), each={
    "normal": chest(),
    "normal_open": chest(contents=group(heap(coin, (4, 3), -8), sparkle(-80, -84, 1.3), sparkle(84, -70))),
    "premium": (chest(wood=VIOLET), crown(0, -70, 1.3), gem(0, 11, 0.7)),
    "premium_open": (chest(wood=VIOLET,
                           contents=group(heap(gem, (4, 3, 2), -10), sparkle(-80, -84, 1.3),
                                          sparkle(84, -70))), gem(0, 11, 0.7)),
})
def daily_chest(parts):
    return parts


@picture("Rewards/ticket{}", 128, 128, each={
    "": ticket(0, 0, 1.9, -15),
    "s": (ticket(-2, -18, 1.5, -28, PINK), ticket(2, 2, 1.5, -10, MINT), ticket(0, 22, 1.5, 8)),
})
def tickets(parts):
    return parts


@picture("Rewards/wheel", 400, 400)
def wheel():
    half = 180 / SECTORS
    sectors = [turn(2 * half * i,
                    poly([(0, 0), polar(220, -half), polar(220, half)],
                         colour.light if colour == CREAM else colour.mid, 3))
               for i, colour in enumerate(SECTOR_COLOURS)]
    yield circle(0, 0, 196, VIOLET, 5), inside(circle(0, 0, 172, CREAM), sectors, circle(0, 0, 62, SNOW, 0, 0.3))
    yield [circle(*polar(184, i * half), 6.5 if i % 2 else 4.5, YELLOW if i % 2 else SNOW, 2.5)
           for i in range(2 * SECTORS)]


@picture("Rewards/wheel_highlight", 400, 400)
def wheel_highlight():
    (left, top), (right, _) = polar(172, -180 / SECTORS), polar(172, 180 / SECTORS)
    sector = f"M0 0L{left} {top}A172 172 0 0 1 {right} {top}z"
    return path(sector, YELLOW, 0), line(sector, INK, 10), line(sector, SNOW, 5)


@picture("Rewards/wheel_hub", 84, 84)
def wheel_hub():
    return circle(0, 0, 38, GOLD, 5), circle(0, 0, 27, RED, 3), star(0, 1, 19, SNOW, 0), shine(-18, -26, 6)


@picture("Rewards/wheel_pointer", 56, 76, origin=(28, 26), pivot=(28, 26))
def wheel_pointer():
    return sym("M0-22a22 22 0 0 1 19 33L0 46", RED), circle(0, 0, 9, GOLD, 3), shine(-10, -13, 5)


@picture("Rewards/gacha", 300, 420)
def gacha():
    prizes = [capsule(x, y, 0.78, RAINBOW[i % 6], x * 3) for i, (x, y) in enumerate(
        ((-58, -100), (58, -98), (-88, -52), (-30, -54), (30, -52), (88, -50), (-56, -4), (0, -2), (56, -4)))]
    yield mirror(box(78, 196, 48, 20, 8, VIOLET))
    yield inside(ellipse(0, -70, 122, 108, ICE, 5), prizes, top_hat(0, -86, 1.6, VIOLET, -10))
    yield line("M-98-100q14-42 54-54", SNOW, 9, 0.85)
    yield crown(0, -188, 0.9), path("M-58-160q58-42 116 0q-58 12-116 0z", PINK)
    yield path("M-92 24h184l20 148q2 22-20 22h-184q-22 0-20-22z", PINK, 5), box(0, 24, 212, 28, 14, GOLD)
    yield dots([(x, 24) for x in range(-80, 81, 32)], 4, SNOW, 2)
    yield circle(0, 86, 39, CREAM), path("M-36 192v-24q0-30 36-30t36 30v24z", WALL), ticket(-70, 86, 0.7, -75)
    yield star(72, 86, 17, YELLOW)


@picture("Rewards/gacha_crank", 76, 76)
def gacha_crank():
    return circle(0, 0, 27, STEEL, 3.5), box(0, 0, 68, 19, 9.5, VIOLET), circle(0, 0, 5, GOLD, 2.5)


@picture("Rewards/balloon", 110, 150)
def balloon():
    yield line("M-14 8l-6 26M14 8l6 26", INK, 2.5)
    yield inside(sym("M0-71C56-71 54-14 14 10H0", PINK), ellipse(0, -30, 24, 50, CREAM, 2.5))
    yield face(0, -34, "happy", 0.7), shine(-28, -50, 6, -55)
    yield gift(0, 46, 0.9, VIOLET), circle(0, 55, 12, SNOW, 2.5), poly("-3 50 5 55 -3 60", RED.dark, 1.5)
