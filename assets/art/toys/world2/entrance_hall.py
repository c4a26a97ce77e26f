"""The museum's common toys: what a visitor meets first."""

from kit import *


@toy(2000)
def abinail():
    yield at(0, 3,
             inside(path("M-15-16v48L0 57l15-25v-48z", STEEL), line("M-15 16h13M-15 24h13", GREY.dark)),
             box(0, -19, 72, 36, 15, STEEL), shine(-23, -29, 6), face(0, -21, "lady", 0.85),
             bow(18, -41, 1.4, RED, 12), rot=-14)


@toy(2001)
def glamphora():
    yield mirror(limb("M14-36Q46-40 49-20Q48-6 30 4", COPPER, 6)), box(0, 52, 40, 11, 5, COPPER)
    yield inside(sym("M0-48H16Q10-30 20-22Q40-12 34 14Q28 36 10 47H0", ORANGE),
                 box(0, 31, 80, 14, 0, BLACK, 0), line("M-28 35v-8h8v8h8v-8h8v8h8v-8h8v8h8v-8h8", GOLD, 2))
    yield box(0, -50, 46, 11, 5, COPPER), dots("-14 -28 -7 -24 0 -23 7 -24 14 -28", 3.6, WHITE, 1.8)
    yield face(0, 0, "lady", 0.95, "none"), heart(0, 11, 0.6), shine(-22, -11, 5)


@toy(2002)
def colin_column():
    yield inside(box(0, 6, 48, 82, 3, CREAM), line("M-14 16v28M0 19v25M14 16v28", SAND.dark, 4))
    yield box(0, 45, 60, 10, 5, CREAM), box(0, 54, 74, 10, 3, SAND), box(0, -38, 70, 18, 4, CREAM)
    yield mirror(circle(35, -31, 15, CREAM), line("M35-31q5 0 4 5q-4 6-10 0q-4-10 6-13", INK, 2.5))
    yield box(0, -52, 80, 10, 4, SAND), face(0, -6, "happy", 0.75)


@toy(2003)
def doomscroll():
    yield inside(path("M-40-40H22V14Q22 36 40 36H50V56H0Q-40 56-40 14z", SAND),
                 line("M-28 14h14m7 0h16M-25 25h24m7 0h8M-17 36h10m7 0h20M-2 46h28", BROWN))
    yield ellipse(49, 45, 9, 12, TAN), circle(49, 45, 3, INK, 0)
    yield box(-9, -44, 96, 9, 4, RED), box(-9, -44, 72, 22, 9, SAND), shine(-30, -48, 6, 0)
    yield face(-9, -13, "worried", 0.9)


@toy(2004)
def buste():
    yield poly("-10 36 10 36 20 57 -20 57", LILAC)
    yield inside(path("M-42 22Q-30 8 0 8T42 22Q32 44 0 44T-42 22z", WHITE), line("M28 10Q10 34-22 34M38 18Q20 40-4 42", GREY))
    yield puff(0, -30, 29, 22, LILAC, n=11), ellipse(0, -14, 25, 27, WHITE), puff(0, -40, 21, 7, LILAC, 3)
    yield mirror(leaf(28, -22, 0.7, GOLD, 25), leaf(24, -33, 0.7, GOLD, -30))
    yield face(0, -18, "bored", 0.75, "none"), circle(11, 2, 15, PINK, 3), shine(6, -4, 5)


@toy(2005)
def sandy():
    yield mirror(limb("M34-46v92", BROWN, 4))
    yield inside(sym("M0-46H25Q30-14 6-2Q30 12 26 46H0", ICE), path("M-30-24q30 8 60 0V-2H-30z", GOLD, 0),
                 line("M0-4v20", GOLD, 4), path("M-30 30Q0-2 30 30v20h-60z", GOLD, 0))
    yield box(0, -51, 84, 12, 6, WINE), box(0, 51, 84, 12, 6, WINE), face(0, 28, "calm", 0.7), shine(-14, -35, 6)


@toy(2006)
def deja_view():
    yield turn(20, limb("M0 20v28", GOLD, 9), circle(0, 51, 7, PINK, 3), puff(0, -17, 32, 36, GOLD, n=14),
               inside(ellipse(0, -17, 26, 30, ICE, 3), line("M-28-20l28-28M-24-8l38-38", SNOW, 4)),
               face(0, -13, "wink", 0.75), bow(0, 26, 0.9, PINK))
    yield sparkle(-40, -38, 1.2), sparkle(44, 22)


@toy(2007)
def skelly_key():
    yield at(0, 1, merge(limb("M0 0v52M0 36h18M0 52h22", GOLD, 9)), box(0, 14, 26, 8, 4, GOLD, 3),
             merge(ellipse(0, -29, 30, 25, CREAM.mid), box(0, -6, 32, 20, 6, CREAM.mid)),
             face(0, -28, "cute", 0.95, "none"), poly("0 -21 -3 -15 3 -15", INK, 2), line("M-6-5v8M6-5v8"), rot=-32)


@toy(2008)
def le_lette():
    yield limb("M24 24L52-16", RED, 4), drop(54, -24, 0.8, BLUE, 30)
    yield blob("-56 8 -38 -26 4 -34 38 -18 44 4 22 16 26 40 -4 52 -42 40", TAN)
    yield (puff(x, y, 6, 6, paint, 2.5, n=5) for x, y, paint in
           ((-42, 2, RED), (-38, 24, YELLOW), (-20, 37, GREEN), (4, 37, BLUE)))
    yield ellipse(28, -3, 6, 5, COCOA, 3), face(-8, -2, "lady", 0.8)
    yield limb("M-16-44l-2-8", WINE, 3), ellipse(-13, -34, 31, 12, WINE, rot=-12)


@toy(2009)
def brush_hour():
    yield turn(22, path("M-15 4Q-14 40-5 56q5 5 10 0Q14 40 15 4z", RED), box(0, 5, 36, 15, 4, STEEL),
               inside(path("M-16-2Q-34-26-12-42Q4-50 6-60Q40-30 16-2z", SAND),
                      path("M-34-34q8 8 14 2t12 0t12-2t24 2V-64h-62z", VIOLET, 3)), face(0, -19, "happy", 0.65))
    yield drop(46, -20, 0.9, VIOLET), drop(42, 6, 0.6, VIOLET)


@toy(2010)
def day_shift():
    yield box(0, 40, 30, 26, 3, CREAM), line("M-6 38v12M6 38v12", SAND.dark), box(0, 54, 60, 9, 4, SAND)
    yield path("M-52-6v18a52 22 0 0 0 104 0V-6z", SAND), ellipse(0, -6, 52, 19, CREAM), poly("-12 -4 16 -6 38 4", GREY, 0)
    yield line("M-44-6h7M44-6h-7M-30 5l4-3M-30-17l4 3M30-17l-4 3M0 9V5", BROWN), poly("-18 -4 18 -48 18 -4", TEAL)
    yield face(0, 20, "cool", 0.62, cheeks=False), star(-36, -43, 15, GOLD, n=9, inner=0.68)


@toy(2011)
def trilobitey():
    yield mirror(line("M10-38q4-18 22-17"), circle(32, -54, 4, ORANGE, 2.5))
    yield (box(0, y, width, 15, 8, TEAL, 3.5) for y, width in ((49, 26), (39, 46), (28, 60), (17, 68), (6, 72)))
    yield (box(0, y, 20, 12, 6, MINT, 2.5) for y in (39, 28, 17, 6))
    yield sym("M0-44Q54-42 52 20Q44 0 30-1H0", MINT), shine(-27, -29, 7), face(0, -21, "cute", 0.9, "fangs")


@toy(2012)
def wick_ed():
    yield limb("M28 44c32 4 28-30 8-20", GOLD, 5), box(-6, 16, 46, 62, 6, ROSE)
    yield path("M-31-12q0-8 8-8h34q8 0 8 8V2q-5 6-8-2q-2-8-8-3t-10-2t-12 2q-2 14-12 6z", CREAM, 3)
    yield line("M-6-20v-8"), flame(-6, -40, 1.1), face(-6, 19, "bored", 0.72)
    yield path("M-50 42h88q-4 15-22 15h-44q-18 0-22-15z", GOLD)


@toy(2013)
def bonejour():
    yield turn(-30, merge(box(0, 0, 76, 32, 4, CREAM.dark), mirror(dots("38 -13 38 13", 15, CREAM.dark))),
               face(0, -4, "happy", 0.8), shine(-40, -18, 6))
    yield line("M24 6l4 22", RED), at(31, 41, poly("0 -16 12 -6 12 15 -12 15 -12 -6", YELLOW, 3),
                                      letters(0, 4, "?", 12), rot=-12)


@toy(2014)
def quilliam():
    yield inside(path("M-6-4Q-12-52 54-57Q52-40 40-33l-9-1 4 7Q22-10-6-4z", PINK), line("M8-20l-2-20M20-32l1-18", PINK.deep, 2))
    yield line("M-14 12Q4-24 38-46")
    yield inside(path("M-28 8v8Q-50 20-50 44q0 12 12 12h48q12 0 12-12Q22 20 0 16V8z", BLUE), box(-14, 54, 80, 10, 0, NAVY, 0))
    yield box(-14, 8, 38, 10, 4, GOLD), face(-14, 32, "smug", 0.8), drop(40, 46, 1, NAVY)


@toy(2015)
def ammonighty():
    yield (limb(f"M{x} 38q-2 16-10 14", PEACH, 6) for x in (-40, -27, -14))
    yield inside(circle(18, 10, 39, TAN), around(12, line("M0-26v-14", BROWN, 2.5), x=18, y=10))
    yield line("M18 10q7-3 7 5q-2 10-14 5q-12-12 2-24q18-8 28 10q8 26-26 34", INK, 3.5)
    yield ellipse(-28, 24, 26, 21, PEACH), face(-29, 25, "sleepy", 0.7)
    yield path("M-50 8Q-44-22-52-34Q-14-32-8 8z", NAVY), box(-29, 8, 48, 10, 5, WHITE, 3), circle(-52, -35, 6, WHITE, 3)
    yield star(-31, -10, 6, GOLD, 0), letters(-8, -46, "Z", 12, VIOLET, 4), letters(10, -52, "Z", 8, VIOLET)


@toy(2016)
def tock_star():
    yield limb("M6-50Q50-60 50-22T52 20", GOLD, 3, 2.5), star(51, 28, 9, GOLD)
    yield limb("M-8-56a8 8 0 1 0 .1 0", GOLD, 4, 3), box(-8, -34, 18, 12, 3, GOLD), circle(-8, 13, 44, GOLD)
    yield circle(-8, 13, 35, CREAM, 3), around(12, line("M0-28v-3", INK, 2), x=-8, y=13), line("M-8 8v-19M-8 8l12-14", RED, 3.5)
    yield at(-8, 14, mirror(star(15, 0, 15, PINK), circle(15, 0, 4, INK, 0)), path("M-8 15h16q0 10-8 10t-8-10z", TONGUE, 2.5))


@toy(2017)
def dill_emma():
    yield inside(path("M-24-40v8q-14 4-14 18V44q0 12 12 12h52q12 0 12-12V-14q0-14-14-18v-8z", ICE),
                 path("M-40-20q10-6 20 0t20 0t20 0t20 0V60h-80z", LIME.pale, 2.5))
    yield path("M-8-18q18-16 28 4q8 34-16 58q-24 10-24-14q14-18 12-48z", GREEN)
    yield dots("8 -12 -8 34 4 31", 2.2, FOREST), face(4, 6, "worried", 0.55, rot=12), dots("-26 4 -22 -8 27 36", 3, SNOW)
    yield inside(path("M-26-56h52l12 24-14-4-12 6-12-6-12 6-12-6-14 4z", RED), dots("-16 -48 0 -44 16 -48", 3, SNOW))


@toy(2018)
def stubby():
    yield turn(-14, inside(path("M22-28H-54v18a10 10 0 0 1 0 20v18H22l-5-7 5-7-5-7 5-7-5-7 5-7-5-7z", RED),
                           box(-14, 0, 50, 42, 6, CREAM, 0)), face(-14, -2, "cry", 0.8))
    yield at(41, 8, path("M-10-26h22v17a9 9 0 0 0 0 18v17h-22l-4-7 5-6-5-7 5-6-5-7 5-6-5-7z", RED), rot=8)


@toy(2019)
def velvet_nope():
    yield mirror(limb("M44-26v72", GOLD, 6), path("M29 54q0-12 15-12t15 12z", GOLD), circle(44, -36, 10, GOLD))
    yield limb("M-42-20Q0 22 42-20", RED, 9), line("M-10 4v10M10 4v10")
    yield box(0, 27, 56, 32, 8, CREAM), face(0, 25, "angry", 0.75), mirror(shine(41, -39, 3))


@toy(2020)
def cork_cruise():
    yield box(-30, 35, 14, 16, 3, BROWN), box(12, 35, 14, 16, 3, BROWN), box(-9, 44, 76, 9, 4, BROWN), box(51, -4, 15, 19, 4, TAN)
    yield inside(path("M-38-38H10Q28-36 34-16H46V8H34Q28 30 10 32H-38q-20 0-20-20v-30q0-20 20-20z", ICE),
                 path("M-60 20q8-7 16 0t16 0t16 0t16 0t16 0t16 0v20h-96z", BLUE, 2.5))
    yield line("M-14-32V4"), path("M-10-30Q10-20 10-4h-20z", RED, 2.5), path("M-18-26Q-34-18-36-4h18z", WHITE, 2.5)
    yield path("M-44 0h60q-4 22-18 22h-24q-14 0-18-22z", ORANGE, 3), face(-14, 8, "smile", 0.55), shine(-45, -24, 6)


@toy(2021)
def good_point():
    yield turn(25, limb("M0 30v24", BROWN, 11),
               inside(poly("0 -60 14 -42 18 -30 27 -16 28 -4 35 20 12 16 10 32 -10 32 -12 16 -35 20 -29 0 -27 -14 -17 -32 -13 -44", GREY),
                      poly("0 -60 6 -30 -6 -22 -20 -30", GREY.pale, 0)),
               box(0, 28, 27, 7, 3, SAND, 2.5), box(0, 35, 25, 7, 3, SAND, 2.5), face(0, -6, "smug", 0.8))
    yield sparkle(44, -44, 1.1)


@toy(2022)
def dust_bunny():
    yield puff(-17, -29, 8, 24, GREY, n=10), turn(38, puff(14, -30, 8, 24, GREY, n=10), x=12, y=-6)
    yield ellipse(-17, -30, 3.5, 15, ROSE, 0), ellipse(28, -24, 3.5, 14, ROSE, 0, rot=38)
    yield puff(43, 36, 9, 9, WHITE, 3, n=6), puff(-4, 22, 38, 30, GREY, n=15), face(-4, 18, "cute")
    yield line("M-26 40q4-6 7 0t6 0M14 38q4 6 8-1M-12 0q4-5 8 0", SLATE, 2), dots("-52 -6 -46 -20 50 2", 3.5, GREY, 2)


@toy(2023)
def touchy():
    yield limb("M0 30v22", STEEL, 6), box(0, 55, 42, 8, 4, SLATE)
    yield merge(limb("M-21-10l-5-30M-7-10l-1-40M7-10l3-40M21-6l7-31M-20 16l-24-18", RED.mid, 12), box(0, 8, 56, 48, 20, RED.mid))
    yield line("M-15-18l-2-16M0-20l1-18M16-18l3-14"), face(0, 7, "angry", 0.85, "o")
    yield letters(48, -2, "!", 22, GOLD, 5, 2.5)


@toy(2024)
def pearfectly_still():
    yield path("M-50 40h100l4 17q-10-6-18 0t-18 0t-18 0t-18 0t-18 0t-18 0z", VIOLET)
    yield limb("M0-40q0-10 6-15", BROWN, 3), leaf(3, -45, 0.9, GREEN, 80)
    yield sym("M0-42Q16-42 18-22Q20-12 30-2Q46 40 0 43", LIME), shine(-8, -29, 5, -60), face(0, 12, "strain", 0.9), drop(37, -20, 0.8)
    yield dots("-44 33 -33 36 -39 24", 7, WINE, 3)
