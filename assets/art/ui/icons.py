"""Icons, 64 x 64. Each function's name is the icon's."""

from kit import *
from motifs import scenery, treasure


def icon(draw):
    return picture("Icons/" + draw.__name__.removesuffix("_icon"), 64, 64)(draw)


def glyph(d, thickness=9, colour=SNOW):
    return limb(d, colour, thickness)


def circular_arrow(colour=SNOW):
    return merge(limb("M18 7A19 19 0 1 1 9-17", colour, 8), poly("24 -27 25 -4 3 -7", flat(colour)), w=3.5)


def corner_tick():
    return at(15, 15, circle(0, 0, 13, GREEN, 3), line("M-6 0l4 5 8-9", SNOW, 4))


def bear(fill=TAN):
    yield mirror(circle(18, -17, 9, fill, 3.5), circle(18, -17, 3.5, ROSE, 0)), ellipse(0, 3, 27, 23, fill, 3.5)
    yield ellipse(0, 11, 10, 8, CREAM, 0), face(0, 1, "smile", 0.8, "cat"), ellipse(0, 6, 3, 2.2, INK, 0)


def speaker():
    return path("M-26-9h10l15-14v46l-15-14h-10z", SNOW, 3.5)


def grabbed(prize):
    return (prize, limb("M0-27v6", STEEL, 4, 3), mirror(limb("M4-18Q34-12 21 16", STEEL, 4, 3)),
            box(0, -17, 24, 13, 6, MINT, 3))


def small_cabinet(contents=()):
    yield box(0, 0, 48, 57, 9, PINK, 3.5), inside(box(0, -4, 34, 30, 5, SKY, 3), contents)
    yield dots("-9 20", 3.5, VIOLET, 2), dots("9 20", 3.5, RED, 2)


@icon
def coin():
    return treasure.coin(s=1.08)


@icon
def gem():
    return treasure.gem()


@icon
def star_icon():
    return star(0, 2, 30, GOLD, 4), shine(-5, -7, 5)


@icon
def star_empty():
    return star(0, 2, 30, "#d9c6dc", 4)


@icon
def star_white():
    return star(0, 2, 29, SNOW, 4)


@icon
def plus():
    return glyph("M-18 0h36M0-18v36", 12)


@icon
def minus():
    return glyph("M-18 0h36", 12)


@icon
def close():
    return glyph("M-16-16l32 32m0-32l-32 32", 11)


@icon
def check():
    return glyph("M-19 2l13 14 25-30", 11, GREEN)


@icon
def lock():
    return treasure.padlock()


@icon
def menu():
    return glyph("M-19-17h38M-19 0h38M-19 17h38", 7)


@icon
def gear():
    return merge(around(8, box(0, -19, 11, 14, 3, SNOW)), circle(0, 0, 19, SNOW), w=3.5), circle(0, 0, 8, VIOLET, 3.5)


@picture("Icons/arrow_{}", 64, 64, each={"right": 0, "down": 90, "left": 180, "up": 270})
def arrow(degrees):
    return turn(degrees, glyph("M-8-19l19 19-19 19", 12))


@icon
def back():
    return glyph("M20 0h-38M-3-17l-17 17 17 17", 10)


@icon
def play():
    return poly("-15 -23 24 0 -15 23", SNOW)


@icon
def video():
    yield inside(box(0, 0, 56, 46, 9, VIOLET, 3.5),
                 [box(x, y, 6, 5, 1, SNOW, 0) for x in (-18, -6, 6, 18) for y in (-17, 17)])
    yield poly("-7 -10 11 0 -7 10", SNOW, 2.5)


@icon
def no_ads():
    return at(0, 0, video(), s=0.68), limb("M-25 0a25 25 0 1 0 0-.1M-17-17l34 34", RED, 5, 2.5)


@icon
def clock():
    return treasure.clock(s=1.06)


@icon
def refill():
    return circular_arrow()


@icon
def share():
    return merge(limb("M15-17L-16 0l31 17", SNOW, 5), dots("15 -17 -16 0 15 17", 9, SNOW), w=3.5)


@icon
def info():
    return circle(0, 0, 27, BLUE), line("M0-1v15", SNOW, 8), circle(0, -13, 4.6, SNOW, 0)


@icon
def question():
    return letters(0, 0, "?", 40, SNOW, 3.6, 1.3)


@icon
def alert():
    return circle(0, 0, 27, RED), letters(0, 0, "!", 28, SNOW, 4)


@icon
def hand():
    return scenery.pointing_hand()


@icon
def toy_icon():
    return bear()


@icon
def egg():
    return treasure.capsule(s=0.78)


@icon
def hat():
    return top_hat(-2, 17, 1.3, VIOLET, 6)


@icon
def crown_icon():
    return crown(0, 6, 1.45)


@icon
def heart_icon():
    return heart(0, -1, 2.3), shine(-10, -9, 4)


@icon
def puzzle():
    return treasure.jigsaw(-2, 2)


@icon
def store():
    yield box(0, 10, 48, 34, 4, CREAM, 3.5), box(10, 16, 13, 21, 3, BLUE, 3), box(-10, 13, 14, 12, 2, GOLD, 3)
    yield inside(path("M-22-26h44l6 20a7 7 0 0 1-14 0a7 7 0 0 1-14 0a7 7 0 0 1-14 0a7 7 0 0 1-14 0z", SNOW, 3.5),
                 poly("-30 -30 -10 -30 -15 4 -30 4", RED, 0), poly("0 -30 10 -30 15 4 0 4", RED, 0))


@icon
def tasks():
    yield box(0, 2, 46, 54, 7, ORANGE, 3.5), box(0, 4, 33, 40, 3, SNOW, 0), box(0, -23, 22, 11, 4, STEEL, 3)
    yield [(line(f"M-12 {y}l3 3 5-7", FOREST, 3), line(f"M2 {y}h10", GREY.dark)) for y in (-6, 5, 16)]


@icon
def spin():
    yield inside(circle(0, 2, 27, SNOW, 3.5),
                 [poly([(0, 2), polar(40, i * 60 - 30, 0, 2), polar(40, i * 60 + 30, 0, 2)], c, 2)
                  for i, c in enumerate(RAINBOW)])
    yield circle(0, 2, 6, CREAM, 3), poly("-7 -29 7 -29 0 -16", SNOW, 3)


@icon
def chest():
    yield path("M-27 0v-8q0-15 15-15h24q15 0 15 15v8z", BROWN, 3.5), box(0, 12, 52, 25, 4, BROWN, 3.5)
    yield mirror(box(16, 1, 7, 46, 2, GOLD, 2.5)), box(0, -1, 57, 7, 3, GOLD, 3), box(0, 3, 13, 16, 4, GOLD, 3)


@icon
def gift():
    return treasure.gift(0, 1)


@icon
def world():
    return inside(circle(0, 0, 27, BLUE), blob("-28 -16 -6 -22 -2 -10 -12 0 -8 14 -18 12 -22 0", GREEN, 2.5),
                  blob("10 -6 26 -10 28 10 14 24 6 8", GREEN, 2.5)), shine(10, -17, 5, 25)


@icon
def ticket():
    return treasure.ticket(rot=-18, s=0.95)


@icon
def sound():
    return speaker(), glyph("M9-8q6 8 0 16M18-17q13 17 0 34", 3.5)


@icon
def sound_off():
    return speaker(), glyph("M11-7l14 14m0-14l-14 14", 4, RED)


@icon
def music():
    return merge(limb("M-8 16v-33l28-6v33M-8-12l28-6", SNOW, 5), ellipse(-15, 17, 9.5, 8, SNOW),
                 ellipse(13, 11, 9.5, 8, SNOW), w=3.5)


@icon
def bell():
    yield circle(0, 21, 7, ORANGE, 3), circle(0, -24, 4, GOLD, 3), sym("M0-22Q18-22 18 0q0 9 7 14v5H0", GOLD, 3.5)
    yield shine(-7, -11, 5)


@icon
def quality():
    return sparkle(-6, 4, 2.3), sparkle(18, -17, 1.2, SNOW), sparkle(20, 20, 0.9, PINK)


@icon
def language():
    yield path("M-2-6h24q6 0 6 6v16q0 6-6 6v7l-9-7h-15q-6 0-6-6z", PINK, 3)
    yield line("M6 6h16M14 2v4M19 6q-2 8-11 11M10 9q3 6 11 8", SNOW, 2.4)
    yield path("M-22-27h21q6 0 6 6v17q0 6-6 6h-12l-9 7v-7q-6 0-6-6v-17q0-6 6-6z", SNOW, 3), letters(-11.5, -13, "A", 14)


@icon
def palette_icon():
    yield path("M0-26C36-26 36 12 16 10Q6 9 9 18Q10 27-2 26C-38 22-36-26 0-26z", SAND, 3.5)
    yield [circle(x, y, 5, c, 2) for x, y, c in ((-14, 9, RED), (-14, -8, GOLD), (0, -15, GREEN), (15, -7, BLUE))]


@icon
def shield():
    return sym("M0-28q12 7 24 7Q26 16 0 28", BLUE), line("M-10 0l7 8 14-16", SNOW, 6)


@icon
def mail():
    return box(0, 0, 55, 42, 7, CREAM, 3.5), line("M-25-17L0 4l25-21"), heart(0, 4, 0.75)


@icon
def key():
    return (merge(circle(-11, -11, 14, GOLD.mid), limb("M-4-4l25 25M18 18l-6 6M9 9l-5 5", GOLD, 6), w=3.5),
            circle(-13, -13, 4.5, SNOW, 3))


@icon
def link():
    return turn(-45, mirror(limb("M6-9h11a9 9 0 0 1 0 18h-11", STEEL, 5, 3)), limb("M-11 0h22", GOLD, 5, 3))


@icon
def trophy():
    yield mirror(limb("M16-18h9q0 16-13 17", GOLD, 3, 2.5)), box(0, 13, 9, 16, 0, GOLD, 3)
    yield sym("M0-26h18q2 34-18 34", GOLD, 3.5), box(0, 23, 32, 10, 3, VIOLET, 3), star(0, -11, 8, SNOW, 0)


@icon
def cloud_icon():
    return cloud(0, 3, 1.08)


@icon
def offline():
    return glyph("M-24-10q24-21 48 0M-14 4q14-12 28 0M0 18v.1", 6), glyph("M-19 22l38-44", 4, RED)


@icon
def warning():
    return path("M-5-23q5-8 10 0l22 39q4 9-6 9h-42q-10 0-6-9z", GOLD), letters(0, 3, "!", 23, INK, 3.6)


@icon
def phone():
    return box(0, 0, 36, 56, 8, VIOLET, 3.5), box(0, -3, 24, 37, 3, SKY, 0), circle(0, 21, 2.6, SNOW, 0)


@icon
def download():
    return glyph("M0-22v28M-13-6l13 13 13-13M-21 23h42", 7)


@icon
def camera():
    return (box(-4, -18, 20, 12, 4, PINK, 3), box(0, 4, 56, 40, 9, PINK, 3.5), circle(0, 4, 13, SNOW, 3),
            circle(0, 4, 6, NAVY, 2))


@icon
def calendar():
    yield inside(box(0, 2, 50, 50, 8, SNOW, 3.5), box(0, -18, 60, 18, 0, RED, 3))
    yield mirror(box(12, -23, 6, 12, 3, STEEL, 2.5))
    yield star(0, 10, 12, GOLD, 2.5)


@icon
def quit_icon():
    return glyph("M-13-14a20 20 0 1 0 26 0M0-23v21", 7)


@icon
def machine():
    return small_cabinet([treasure.capsule(x, 5, 0.24, c) for x, c in ((-8, BLUE), (8, GOLD))])


@icon
def task_open_eggs():
    yield star(0, -1, 15, GOLD), path("M-24 7a24 22 0 0 0 48 0z", CREAM, 3.5)
    yield at(-4, -10, path("M-22 0a22 18 0 0 1 44 0z", PINK, 3.5), rot=-22)


@icon
def task_unlock_toys():
    return at(-2, 3, bear(), s=0.9), sparkle(20, -19, 1.2)


@icon
def task_clear_machine():
    return at(-4, 0, small_cabinet()), corner_tick()


@icon
def task_speedup_egg():
    return treasure.capsule(-5, 0, 0.64, BLUE), bolt(16, 8, 1.3)


@icon
def task_grab_egg():
    return grabbed(treasure.capsule(0, 10, 0.5))


@icon
def task_grab_coins():
    return grabbed(treasure.coin(0, 10, 0.68))


@icon
def task_grab_gems():
    return grabbed(treasure.gem(0, 12, 0.66))


@icon
def task_completed_task():
    return at(-4, 0, tasks()), corner_tick()


@icon
def task_reset_machine():
    return at(-5, 0, machine()), at(14, 14, circular_arrow(GREEN), s=0.6)


@picture("Icons/boost_{}", 64, 64, each={
    "speedup": (treasure.clock(-3, 0, 0.95), bolt(16, 9, 1.3)),
    "doublereward": (treasure.capsule(-11, -10, 0.5, BLUE, -15), treasure.capsule(11, -8, 0.5, PINK, 15),
                     letters(0, 15, "X2", 19, GOLD.mid, 4, 2.2)),
    "guaranteedtoy": (star(0, 0, 30, GOLD, 3, n=10, inner=0.8), at(0, 0, bear(PINK), s=0.62), corner_tick()),
})
def boost(parts):
    return parts
