"""Rare toys of the internet: its wildlife and its hardware."""

from kit import *

from .gadgets import *


@toy(3050)
def buffer_sloth():
    yield limb("M-26 10l-4-50M26 10l4-50", BROWN, 12)
    yield inside(box(0, -42, 112, 18, 9, WHITE), box(-26, -42, 76, 20, 0, GREEN, 2.4))
    yield mirror(box(30, -49, 14, 13, 6, BROWN, 3), line("M27-48v6m6-6v6", INK, 2), limb("M14 40q6 4 6 11", BROWN, 10))
    yield ellipse(0, 24, 27, 24, BROWN), ellipse(0, -3, 29, 24, BROWN), ellipse(0, -2, 23, 17, SAND, 0)
    yield mirror(ellipse(13, -3, 10, 5.5, TAN.dark, 0, rot=25))
    yield face(0, -4, "calm", 0.85, cheeks=False), ellipse(0, -2, 3.5, 2.5, INK, 0)
    yield (circle(*polar(8, i * 45, 0, 34), 1 + i * 0.25, SNOW, 0) for i in range(8))


@toy(3051)
def moose_router():
    yield mirror(limb("M16-8q26 0 30-26M28-11v-26", TAN, 7, 3), ellipse(33, 4, 11, 6, BROWN, 3, rot=15),
                 signal(39, -41, 0.8, MINT, 12))
    yield feet(55, BLACK, 30, 6), box(0, 43, 92, 22, 8, WHITE), mirror(dots("27 43 37 43", 3, GREEN, 1.6))
    yield box(0, 2, 48, 46, 20, BROWN), ellipse(0, 24, 26, 18, TAN), dots("-9 20 9 20", 2.8), line("M-8 31q8 6 16 0")
    yield face(0, -4, "smile", 0.8, "none", cheeks=False)


@toy(3052)
def terms_and_conditions():
    yield path("M-38-46h62v64q0 16 26 16v20h-54q-34 0-34-30z", CREAM), ellipse(48, 44, 8, 11, SAND, 3.5)
    yield box(-7, -47, 80, 17, 8, SAND)
    yield face(-7, -22, "bored", 0.8), glasses(-7, -22, 0.8)
    yield line("M-28-2h42M-28 5h36M-28 12h42M-28 19h30M-26 26h40M8 40h24M8 47h18", GREY.dark, 2.2)
    yield box(-9, 41, 15, 15, 3, SNOW, 2.4), tick(-7, 39, 0.9), path("M34 14q-4-30 20-46q8 30-20 46z", PINK, 3)
    yield line("M31 22l16-36", INK, 2.2)


@toy(3053)
def webcam_cyclops():
    yield limb("M0 26v26M0 28l-28 24M0 28l28 24", SLATE, 7), poly("-8 -40 0 -58 8 -40", GOLD, 3)
    yield mirror(poly("30 -22 50 -30 34 -2", VIOLET, 3.5))
    yield circle(0, -8, 36, VIOLET), circle(0, -14, 21, STEEL, 3), circle(0, -14, 14, BLUE, 2.6)
    yield circle(0, -14, 7, INK, 0), circle(5, -20, 4, SNOW, 0)
    yield at(0, 6, MOUTHS["fangs"], s=1.2), mirror(ellipse(22, 8, 5, 3.4, BLUSH, 0, 0.8)), circle(25, -24, 3, RED, 1.6)


@toy(3054)
def burned_disc():
    yield flame(27, -18, 2.2, rot=28), flame(-8, -30, 1.6, RED), circle(-10, 14, 42, STEEL)
    yield clip(circle(-10, 14, 40, SNOW), (at(-10, 14, poly("0 0 -7 -50 7 -50", fill, 0, 0.8),
                        rot=angle + i * 15) for angle in (40, 220) for i, fill in enumerate((PINK, YELLOW, MINT))))
    yield circle(-10, 16, 12, WHITE, 2.4), circle(-10, 17, 6, WINE.deep, 2.4), face(-10, -2, "surprised", 1, "none", 15)
    yield note(45, 42, 1)


@toy(3055)
def joy_stick():
    yield limb("M-4 28l10-40", STEEL, 9), ellipse(-4, 25, 18, 9, BLACK, 3), box(32, 23, 18, 12, 5, GOLD, 3)
    yield box(-34, 24, 14, 10, 4, MINT, 3)
    yield path("M-44 26h88l8 22q0 8-8 8h-88q-8 0-8-8z", NAVY), line("M-30 42h60", PINK, 4)
    yield circle(10, -28, 28, RED), shine(-3, -44, 6), face(10, -28, "laugh", 0.8, rot=12)
    yield line("M-28-40q-8 12-2 26M-40-36q-5 9-2 18"), sparkle(49, -6)


@toy(3056)
def keyboard_warrior():
    yield legs(38, BROWN, 18), poly("42 6 42 -44 48 -56 54 -44 54 6", STEEL, 3), box(48, 8, 22, 6, 3, GOLD, 2.6)
    yield box(48, 18, 7, 16, 3, BROWN, 2.6)
    yield box(-4, 14, 88, 54, 8, LILAC), keys(-4, 28, 7, 2, 11), face(-4, 2, "angry", 0.8, "grin")
    yield at(-6, 0, mirror(path("M18-22q20-2 16-28q-6 14-20 14z", CREAM, 3)), path("M-24-16q0-26 24-26t24 26z", STEEL),
             box(0, -16, 56, 9, 4, GOLD, 3))
    yield circle(-44, 28, 14, RED, 3.5), circle(-44, 28, 5, GOLD, 2.4)


@toy(3057)
def autocorrect_bee():
    yield ellipse(8, -28, 12, 23, ICE, 3.5, rot=8), ellipse(28, -22, 10, 19, ICE, 3.5, rot=40)
    yield poly("42 0 58 8 42 16", BLACK, 3)
    yield line("M-28-18q-2-16-12-20M-16-20q2-14-2-22"), dots("-41 -39 -18 -44", 4.5, PINK, 2.6)
    yield inside(ellipse(0, 6, 46, 30, GOLD), line("M10-26q10 32 0 64M30-26q10 32 0 64", BLACK, 10))
    yield face(-19, 3, "silly", 0.75), glasses(-19, 3, 0.75)
    yield at(-18, 40, box(0, 0, 36, 10, 2, RED, 3), poly("-18 -5 -30 0 -18 5", SAND, 3), rot=-22)
    yield limb("M-30 55q5-7 10 0t10 0t10 0t10 0t10 0t10 0", RED, 2.5, 1.6)


@toy(3058)
def web_surfer():
    yield path("M-44 55q-16-4-12-30q2-50 26-52q14 2 12 14q-14-2-12 14q8 34 74 38q14 2 12 10t-14 6z", BLUE)
    yield puff(-30, -24, 12, 6, WHITE, 3, n=6)
    yield limb("M4 6l-4 16M26 8l2 20", PEACH, 6, 3), limb("M-4-26l-8-20M40-12l13 6", PEACH, 6, 3)
    yield at(14, 29, inside(ellipse(0, 0, 43, 9, ORANGE), line("M-44 0h88", YELLOW, 4)), rot=14)
    yield window(17, -16, 50, 48, PINK, 10), face(16, -13, "cool", 0.75, rot=10), dots("-36 38 -20 47 -44 22", 3, SNOW)


@toy(3059)
def going_viral():
    yield around(9, limb("M0-30v-15", LIME, 5, 3), circle(0, -49, 7, PINK, 3), y=2), circle(0, 2, 36, LIME)
    yield dots("-20 24 22 22 8 -24", 4, GREEN)
    yield shine(-16, -20, 7), face(0, -2, "star", 1), heart(0, 30, 0.5)


@toy(3060)
def not_a_robot():
    yield at(-12, 0, legs(40, SLATE, 12, 12), limb("M-20 18q-16 0-16 16", GREY, 6), box(0, 26, 44, 34, 7, GREY),
             bow(0, 18, 0.8), line("M0-42v-10"), circle(0, -53, 5, RED, 3),
             mirror(box(33, -16, 9, 18, 3, GOLD, 3)), box(0, -16, 62, 52, 10, STEEL),
             face(0, -22, "worried", 0.9, "none"), moustache(0, -5, 1.15), ellipse(0, -11, 5, 5, PEACH, 2.4))
    yield limb("M10 26l16 2", GREY, 6), box(39, 26, 32, 32, 5, WHITE, rot=8), tick(40, 25, 1.3), drop(36, -40, 0.8)


@toy(3061)
def ghosted():
    yield path("M-42-8a33 36 0 0 1 66 0q0 12 14 12q4 10-12 16q6 22 24 26q-14 14-30 4q-10 10-22 0q-14 8-22-4q-16-6-16-28q-14-4-14-16q12 2 12-10z", WHITE)
    yield face(-10, -10, "smug", 0.9), phone(-10, 27, 0.85, MINT, -10)
    yield speech(38, -42, line("M-7 0l5 5 9-10", GREY.dark, 3.4), s=1.1)


@toy(3062)
def catfish():
    yield path("M16 36q22 4 20-20q-14-8-10-26q10 4 14 14q6-10 17-10q2 18-9 26q2 40-46 34z", TEAL)
    yield path("M-4-22q4-26 24-32q-4 18 4 36z", GREY)
    yield at(-14, 0, mirror(poly("10 -16 31 -34 33 -2", ORANGE), poly("20 -15 27 -22 28 -10", PINK, 0)),
             path("M-20 36l-14 16 24-2z", TEAL, 3),
             inside(ellipse(0, 16, 37, 36, ORANGE),
                    path("M-40 30q7 9 13 2q7 9 14 2q7 8 13 0q7 8 14-2q7 7 13-2h14v30h-81z", MINT, 2.6),
                    line("M-8-20v10M0-20v13M8-20v10", COPPER.dark, 3)),
             face(0, 8, "cute", 0.95), mirror(line("M28 14l15-4M28 20l15 3", INK, 2.2)))


@toy(3063)
def data_miner():
    yield limb("M30 30l12-64", TAN, 5, 3), path("M20-40q24-14 38 12q-18-12-38-12z", STEEL, 3.5)
    yield at(-10, 0, box(0, 14, 62, 72, 30, SLATE), face(0, 2, "calm", 0.9, "none"), at(0, 6, MOUTHS["teeth"]),
             ellipse(0, 9, 7, 5, PINK, 2.4),
             path("M-28-16q0-28 28-28t28 28z", GOLD), box(0, -15, 68, 8, 4, GOLD, 3), circle(0, -31, 8, ICE, 3))
    yield path("M-56 56q2-16 18-16q10-10 24-4q14-6 26 2q34-4 40 18z", BROWN), circle(32, 20, 7, PINK, 3)
    yield ellipse(-34, 35, 9, 6, PINK, 3), letters(-2, 47, "10110", 10, LIME)


@toy(3064)
def dark_mode():
    yield mirror(path("M18 0q16-26 38-20q4 22 0 46q-8-12-16 0q-8-10-20 4z", BLACK), line("M52-16L40 22", VIOLET, 2),
                 path("M6-18l16-28q8 14 2 34z", NAVY), poly("15 -20 21 -33 21 -18", PINK, 0))
    yield feet(37, VIOLET, 10, 6), circle(0, 6, 29, NAVY), ellipse(0, 6, 23, 17, LILAC, 0)
    yield face(0, 3, "strain", 0.8, "fangs")
    yield box(0, 50, 38, 16, 8, BLACK, 3), circle(11, 50, 6, YELLOW, 2), sparkle(-42, -44)
    yield path("M46-56a11 11 0 1 0 10 15q-14 0-10-15z", YELLOW, 2.6)


@toy(3065)
def incognito():
    yield feet(54, BLACK, 14, 10), limb("M24 46q30 6 28-14q-4-12-13-5", GREEN, 6, 3), path("M-24 2h48l8 48h-64z", TAN)
    yield box(0, 34, 58, 8, 2, BROWN, 2.6), box(0, 34, 10, 11, 2, GOLD, 2.4)
    yield ellipse(0, -12, 28, 24, GREEN), face(0, -14, "cool", 0.95, cheeks=False)
    yield mirror(poly("0 22 8 4 36 -8 30 12", SAND, 3.5))
    yield inside(path("M-22-30l4-24q10-4 18 2q8-6 18-2l4 24z", SLATE), box(0, -35, 50, 8, 0, RED, 0))
    yield ellipse(0, -29, 42, 6, SLATE, 3.5)
    yield box(-42, 38, 22, 20, 3, PINK, 3), line("M-42 29v18", GOLD, 4), bow(-42, 26, 0.6, GOLD)


@toy(3066)
def biggest_fan():
    yield limb("M0 20v28", MINT, 10), path("M-28 56q2-14 28-14t28 14z", MINT), circle(0, -14, 43, ICE)
    yield around(12, line("M0-20v-22", GREY, 1.6), y=-14)
    yield around(3, path("M-8-10C-30-44 22-48 30-22Q16-22 8-8z", BLUE, 3), y=-14)
    yield circle(0, -14, 18, CREAM, 3), face(0, -16, "love", 0.6, cheeks=False)
    yield limb("M4 38l34 4", MINT, 4, 3), line("M38 52l4-32"), poly("42 20 58 30 40 37", PINK, 3), heart(-46, 34, 0.9)
    yield dots("-8 50 8 50", 2.4, RED)


@toy(3067)
def kaomoji():
    yield limb("M40 16q12-8 13-34", ROSE, 7), feet(38, ROSE, 16, 9), box(-6, 4, 94, 64, 30, CREAM)
    yield limb("M-40-22q-18 26 0 52M28-22q18 26 0 52", VIOLET, 4, 2.5), dots("-22 -2 12 -2", 4.5)
    yield line("M-14 7q-4 11 3 11q6 0 6-8q0 8 6 8q7 0 3-11"), around(3, line("M0-5v10", PINK.dark, 2.4), x=-33, y=11)
    yield ellipse(23, 11, 6, 4, BLUSH, 0, 0.6), sparkle(38, -44, 1.1)


@toy(3068)
def at_armadillo():
    yield limb("M22-14v22q4 14 16 6c22-22 2-60-34-60c-62 4-66 88-4 94q14 0 28-6", COPPER, 6)
    yield feet(26, PEACH, 11, 7)
    yield inside(ellipse(2, -1, 24, 25, TAN), line("M0-28q12 26 2 54M10-28q12 26 2 54M-10-28q12 26 2 54", BROWN, 3))
    yield ellipse(-23, -18, 4.5, 10, PINK, 2.6, rot=-20), ellipse(-7, -20, 4.5, 10, PINK, 2.6, rot=10)
    yield path("M-14-14q17 0 17 16q0 14-16 15l-20 5q-5-3-2-7l5-13q0-16 16-16z", PEACH, 3)
    yield face(-14, 0, "smile", 0.6, "none"), circle(-34, 19, 3.4, INK, 0), line("M-18 10q4 3 8-1", INK, 2)


@toy(3069)
def time_remaining():
    yield at(-4, 0, inside(sym("M0-44h28q4 30-22 44q26 14 22 44h-28", ICE), box(0, -14, 70, 34, 0, GOLD, 0),
                        path("M-32 46q32-40 64 0z", GOLD, 2.4), line("M0 0v26", GOLD.dark)),
             box(0, -46, 72, 11, 5, VIOLET), box(0, 46, 72, 11, 5, VIOLET), face(0, -24, "silly", 0.7), rot=-12)
    yield letters(44, -6, "?", 22, PINK, 3, 1.8, 14), letters(-46, 10, "?", 16, MINT, 3, 2, -14)


@toy(3070)
def moody_printer():
    yield box(0, -32, 54, 40, 3, WHITE, 3.5, rot=-5), line("M-16-42l28-2M-16-34l20-2", GREY, 2.4)
    yield box(0, 6, 104, 56, 12, GREY), box(0, -18, 84, 10, 4, SLATE, 3)
    yield face(0, 1, "angry", 0.95), circle(41, -4, 4, RED, 2), box(0, 25, 70, 7, 3, INK, 0)
    yield poly("-27 25 27 25 36 54 -36 54", WHITE, 3.5)
    yield drop(0, 41, 0.75, PINK), drop(17, 41, 0.75, YELLOW), drop(-17, 41, 0.75, SNOW)
    yield poly("44 -54 57 -30 31 -30", GOLD, 3), letters(44, -39, "!", 9, w=4)


@toy(3071)
def octabpus():
    yield merge(mirror(limb("M20 6q26 8 26-20M18 14q14 18 28 10M8 16q0 30 20 32", PINK, 9)), limb("M0 16v32", PINK, 9),
                ellipse(0, -14, 31, 33, PINK.mid))
    yield shine(-13, -34, 7), face(0, -8, "worried", 0.9), window(-44, -28, 26, 22, MINT, -12)
    yield window(44, -28, 26, 22, GOLD, 12)
    yield window(-46, 18, 22, 19, VIOLET, 10), window(46, 18, 22, 19, BLUE, -10), window(-33, 47, 22, 18, RED, -8)
    yield window(33, 47, 22, 18, GREEN, 8), note(30, -48, 0.7)


@toy(3072)
def grandpa_plug_in():
    yield limb("M-4 30q0 24-24 22t-22-20", SLATE, 6, 3), limb("M46 54v-40q0-10-9-8", BROWN, 4, 3)
    yield limb("M24 6l16 6", TAN, 6, 3)
    yield at(-4, 0, mirror(box(14, -42, 10, 28, 4, GOLD, 3.5)), path("M-32-28h64v26q0 30-22 36h-20q-22-6-22-36z", TAN),
             box(0, -28, 74, 10, 5, BROWN),
             path("M-24 6q4 30 24 38q20-8 24-38q-24 8-48 0z", WHITE, 3), face(0, -7, "calm", 0.85, "none"),
             glasses(0, -7, 0.85), moustache(0, 9, 1, WHITE), mirror(ellipse(13, -19, 8, 3, WHITE, 2, rot=12)))


@toy(3073)
def search_engine():
    yield magnifier(-24, -34, 1.4), box(33, 0, 38, 60, 5, RED), box(33, -31, 48, 9, 4, BLACK, 3)
    yield box(33, -12, 20, 18, 4, ICE, 3), circle(2, -8, 7, GOLD, 3)
    yield box(-14, 14, 72, 42, 20, BLUE), line("M6-5v38", GOLD, 4), face(-23, 11, "happy", 0.72)
    yield poly("-42 32 -57 50 -34 50", RED, 3), box(4, 35, 96, 8, 3, BLACK, 3)
    yield dots("-22 46 2 46", 10, GOLD, 3.5), circle(34, 40, 16, GOLD), dots("-22 46 2 46 34 40", 3)
    yield cloud(12, -48, 0.55)


@toy(3074)
def web_crawler():
    yield mirror(limb("M28 24l18 2 8 12M24 32l14 6 4 14M14 36l8 8v10M30 12q14-2 14-18", RED, 4.5, 3),
                 path("M44-4c-22-6-14-32-6-34l5 16 8-15c10 8 10 30-7 33z", RED), limb("M11 2v-14", RED, 4, 2.5))
    yield ellipse(0, 18, 36, 23, RED), eye(-12, -16, "wide", 1.25), eye(12, -16, "wide", 1.25)
    yield at(0, 3, MOUTHS["smile"], s=1.1), mirror(ellipse(21, 11, 5, 3, ROSE, 0))
    yield mirror(poly("0 26 20 21 20 39 0 44", WHITE, 2.6), line("M5 30l10-2M5 36l10-2", BLUE, 2))
    yield window(-34, -45, 28, 22, MINT, -14)


@toy(3075)
def instant_pigeon():
    yield line("M-2 36v16h-9M14 36v16h-9", PINK.dark, 4), poly("26 14 57 16 52 34 24 32", SLATE)
    yield wing(14, 4, 1.3, GREY, -22)
    yield inside(path("M-38-24a21 21 0 0 1 42 0q0 20 32 30q2 36-34 36q-44-4-40-66z", GREY),
                 path("M-44-6q24 12 56-4v12q-30 14-56 4z", MINT, 0))
    yield path("M0 14q20-6 30-2q-6 22-30 14z", SLATE, 3), face(-18, -24, "silly", 0.7, "beak")
    yield path("M-36-40q14-22 32-4l-2 6z", NAVY, 3), line("M-42-38l34-2", INK, 4)
    yield envelope(-38, 14, 1.1, rot=-18), heart(-37, 16, 0.45)


@toy(3076)
def brick_phone():
    yield poly("-50 56 -44 42 -30 48 -20 38 20 38 32 47 44 40 52 56", GREY, 3), limb("M16-32v-22", BLACK, 5, 3)
    yield inside(box(0, 8, 54, 88, 7, COPPER), line("M-28 4h56M-28 42h56M-10 42v12M8-36v8", COPPER.deep, 2))
    yield box(0, -14, 42, 30, 4, LIME, 3)
    yield face(0, -16, "smug", 0.65, cheeks=False), keys(0, 23, 3, 3, 13)
    yield mirror(limb("M30 8q16 2 16-12", COPPER, 7, 3), circle(45, -10, 7, COPPER, 3))


@toy(3077)
def impulse_buy():
    yield box(-8, -22, 30, 34, 3, TAN, 3, rot=-10), letters(-9, -25, "?", 14, rot=-10)
    yield box(26, -18, 30, 28, 3, PINK, 3, rot=10), box(14, -44, 26, 20, 3, MINT, 3, rot=14), bow(17, -54, 0.55, GOLD)
    yield limb("M-54-22h12l14 60h68", SLATE, 4, 3), poly("-38 -8 52 -8 42 28 -30 28", BLUE)
    yield line("M-24-6l4 32M38-6l-4 32", SNOW, 2.4), face(7, 7, "star", 0.8)
    yield dots("-18 49 32 49", 8, RED, 3.5), line("M-57 14h12M-54 28h12")
    yield star(46, -36, 12, YELLOW, 2.4, n=8, inner=0.75), letters(46, -36, "%", 9)
