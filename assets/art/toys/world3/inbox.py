"""Common toys of the internet: what lives in inboxes and feeds."""

from kit import *

from .gadgets import *


@toy(3000)
def bunnana():
    for x, lean in ((-14, -14), (10, 16)):
        yield ellipse(x, -40, 8, 18, CREAM, rot=lean), ellipse(x, -40, 3, 11, PINK, 0, rot=lean)
    yield box(-2, -2, 48, 58, 24, CREAM)
    yield path("M-26 10q-2 46 44 47q16 0 22-6q-20-10-18-41z", YELLOW), box(41, 52, 9, 9, 3, COCOA, 3, rot=30)
    yield path("M-6 14q-26-18-42 6q-5 9-3 18q14-18 36-10z", GOLD), path("M4 14q24-18 40 2q5 8 4 16q-14-14-34-4z", GOLD)
    yield path("M-15 12q13-6 26 0q4 18-10 30q-16-10-16-30z", YELLOW, 3.5), face(-2, -11, "smile", 0.75, "teeth")


@toy(3001)
def double_click():
    yield limb("M10 48q40 14 40-12q0-12-8-14", PINK, 4, 3)
    yield at(-8, 0, mirror(circle(28, -33, 17, GREY), circle(28, -33, 9, PINK, 0)),
             inside(box(0, 10, 62, 92, 31, STEEL), path("M0-40v38h-36v-38z", BLUE, 3), line("M0-2h36")),
             box(0, -18, 9, 17, 4, PINK, 3), face(0, 18, "cute", 0.9), mirror(line("M27 28l13-2M26 34l13 4", INK, 2.2)))


@toy(3002)
def junk_mail():
    yield legs(30, RED, 18, 20), poly("-46 -12 0 -48 46 -12", TAN)
    yield box(-4, -18, 58, 48, 4, YELLOW, 3, rot=-7), letters(-6, -27, "WIN", 15, RED.dark, 3.5, rot=-7)
    yield path("M-47-13L0 2L47-13V32q0 6-6 6h-82q-6 0-6-6z", CREAM), face(0, 16, "wink", 0.9, "grin")
    yield star(40, -34, 17, RED, n=9, inner=0.72), letters(40, -34, "$", 14, SNOW), sparkle(-46, -40)


@toy(3003)
def tracking_cookie():
    yield at(-10, 0, legs(38, BROWN), circle(0, 6, 40, TAN), dots("-26 26 -6 36 16 32 -31 2 30 -4", 4.5, COCOA),
             face(-2, 6, "smug", 0.9), path("M-42-16q42-18 84 0q-42 6-84 0z", FOREST, 3.5),
             inside(path("M-30-22q0-30 30-30t30 30q-30-7-60 0z", GREEN),
                    line("M-12-54v34M12-54v34M-30-36h60", FOREST.dark, 2.4)), bow(0, -52, 0.55, FOREST))
    yield magnifier(41, 16, 1.1, 8), circle(37, 42, 6, TAN, 3)


@toy(3004)
def floppy_pup():
    yield feet(48, TAN, 20), path("M-36-38h60l12 12v66q0 5-5 5h-62q-5 0-5-5z", BLUE)
    yield box(0, -26, 38, 24, 3, STEEL, 3), box(9, -26, 7, 14, 1, NAVY, 2), box(0, 18, 56, 46, 6, CREAM, 3)
    yield mirror(path("M28-40q22-8 28 26q4 26-10 26q-12 0-12-24z", BROWN))
    yield circle(12, 9, 9, TAN, 0), face(0, 11, "smile", 0.9, "none"), at(0, 15, MOUTHS["tongue"])
    yield ellipse(0, 18, 5, 3.5, INK, 0)


@toy(3005)
def phish():
    yield path("M26 12l30-22q-8 22 0 46z", TEAL), path("M-4 36l16 18 8-24z", TEAL)
    yield inside(ellipse(-10, 12, 44, 31, MINT), ellipse(-14, 44, 40, 14, MINT.pale, 0),
                 line("M16-2q6 5 0 10q6 5 0 10M25 4q5 6 0 12", TEAL, 2.4))
    yield crown(-18, -27, 1.25, rot=-10), face(-20, 5, "smug", 0.9, "none"), moustache(-20, 18, 1.1)
    yield circle(-8, 5, 10, None, 2.6)
    yield sparkle(24, -34)


@toy(3006)
def clickbait():
    yield line("M20-59v14"), limb("M20-36v62a26 26 0 0 1-52 2v-6", STEEL, 6), poly("-32 8 -41 30 -23 26", STEEL, 3)
    yield circle(20, -42, 7, STEEL, 3.5)
    yield limb("M-4-18c50-10 54 22 24 24c-26 4-16 26 8 20q16-4 20 8", PINK, 11)
    yield line("M20-24v10M34-6l9 4M12 4l4 9M28 21l2 10", PINK.deep, 2), limb("M20 16v16", STEEL, 6, 2.5)
    yield circle(-16, -20, 22, PINK), face(-16, -22, "star", 0.72), letters(-48, -42, "!", 22, RED, 4, 2, -15)


@toy(3007)
def not_a_bug():
    yield mirror(limb("M30 6l20-8M34 24l20 2M26 40l16 12", BLACK, 3, 2.5), line("M10-38q4-14 16-14"),
                 circle(27, -51, 5, RED, 3))
    yield inside(ellipse(0, 18, 40, 36, RED), line("M0-10v66"), mirror(dots("16 20 30 8 14 41 31 31", 6)))
    yield ellipse(0, -17, 29, 24, BLACK), ellipse(0, -13, 23, 17, CREAM, 0), face(0, -16, "lady", 0.72)
    yield bow(0, 10, 0.8, GOLD)


@toy(3008)
def kowhaaat():
    yield feet(52, SLATE, 19), ellipse(0, 32, 27, 23, GREY)
    yield mirror(puff(39, -30, 17, 18, GREY, n=7), circle(39, -29, 9, ROSE, 0)), ellipse(0, -12, 38, 31, GREY)
    yield face(0, -18, "surprised", 1.1, "none", 17), box(0, -11, 15, 21, 8, BLACK, 3)
    yield ellipse(0, 9, 5, 5.5, TONGUE, 2.4)
    yield phone(0, 39, 0.95), mirror(circle(14, 37, 7, GREY, 3))


@toy(3009)
def web_designer():
    yield line("M0-59v30", INK, 2.5)
    yield mirror(limb("M22-6q22-26 30-6M26 6q22-12 29 8M24 18q20-2 24 22M16 28q16 6 14 24", VIOLET, 4.5, 3))
    yield circle(0, 8, 31, VIOLET), face(0, 8, "smile", 0.9), glasses(0, 8, 0.9)
    yield ellipse(-4, -21, 27, 11, RED, rot=-12), limb("M-52-10v-22", TAN, 4, 2.5), drop(-52, -40, 0.9, MINT)
    yield window(44, 46, 26, 22, PINK, 10)


@toy(3010)
def cheat_day():
    yield limb("M10-20l30-35M18-16l34-30", BROWN, 3.5, 2.5), limb("M26 44q28 4 24-18", RED, 3, 2.5)
    yield poly("42 26 50 12 57 27", RED, 3)
    yield mirror(poly("32 -8 52 -26 30 -30 14 -10", WHITE)), puff(0, -20, 26, 15, GOLD)
    yield line("M-18-16q4-16 10-4t10-4t10 2", ORANGE.dark, 2.6)
    yield limb("M-18-34q4-14 16-8", ORANGE, 8, 3), poly("-37 -10 37 -10 27 54 -27 54", WHITE)
    yield line("M-29 0h58M-22 45h44", RED, 4), face(0, 20, "smug", 0.9, "tongue")


@toy(3011)
def anxiety_penguin():
    yield at(-8, 0, feet(52, ORANGE), limb("M-26 4q-18-4-14-24", BLACK, 9), limb("M26 14q14 2 22-8", BLACK, 9),
             inside(path("M0-48c30 0 30 34 34 60q4 40-34 40t-34-40c4-26 4-60 34-60z", BLACK),
                    sym("M0-24q10-16 19-2q4 12 0 22q14 44-19 50", SNOW, 0)), face(0, -17, "worried", 0.85, "beak", 11),
                    line("M-7 2q2-3 4 0t4 0t4 0", INK, 2))
    yield phone(44, -6, 1, RED, 14), signal(47, -28, 0.7, GOLD, 14), drop(-42, -44, 0.8), drop(22, -46, 0.7)


@toy(3012)
def law_corgi():
    yield feet(53, CREAM, 16, 9), path("M-22 8h44l10 42h-64z", BLACK), poly("-7 18 7 18 10 38 -10 38", SNOW, 2.4)
    yield mirror(path("M10-32l20-25q10 14 4 34z", ORANGE), poly("21 -34 29 -45 30 -30", PINK, 0))
    yield inside(ellipse(0, -8, 32, 28, ORANGE), sym("M0-36q6 22 12 28q24 6 12 30h-24", SNOW, 0))
    yield mirror(dots("33 -16 35 -5 34 6", 7, WHITE, 2.6)), puff(0, -32, 17, 6, WHITE, 3, n=8)
    yield face(0, -10, "smile", 0.9, "none"), at(0, -5, MOUTHS["tongue"]), ellipse(0, -2, 4.5, 3.2, INK, 0)
    yield limb("M32 46l14-16", TAN, 4, 2.5), box(47, 27, 22, 13, 3, BROWN, 3, rot=40), circle(32, 44, 6, CREAM, 3)


@toy(3013)
def purriodic_cat():
    yield limb("M34 42q22-2 16-26", LIME, 7), mirror(poly("6 -44 25 -57 25 -32", LIME))
    yield inside(path("M-15-14v14l-26 42q-6 14 8 14h66q14 0 8-14l-26-42v-14z", ICE),
                 path("M-44 16q22-8 44 0t44 0v44h-88z", LIME, 2.4))
    yield ellipse(0, -29, 28, 21, LIME), face(0, -30, "cute", 0.75), box(0, -9, 42, 8, 4, ICE, 3)
    yield mirror(circle(12, -7, 6, LIME, 3))
    yield box(0, 36, 30, 25, 4, WHITE, 2.6), letters(0, 36, "FE", 12), dots("-42 -6 -50 -24", 5, MINT, 2.4)
    yield dots("-26 44 24 40", 3, SNOW)


@toy(3014)
def hashtag():
    yield merge(limb("M-14-47l-14 94M28-47l-14 94M-43-22h90M-47 22h90", PINK, 16),
                poly("-20 -22 24 -22 20 22 -24 22", PINK.mid))
    yield shine(-15, -42, 5, -75), face(0, -2, "wink", 0.95), heart(50, 0, 0.6)


@toy(3015)
def captain_browser():
    yield limb("M0 16v-68", BROWN, 4, 3), path("M3-57l24 5-24 7z", RED, 3), window(0, -19, 64, 46)
    yield circle(0, -14, 12, GOLD, 2.4)
    yield star(0, -14, 11, RED, 1.6, n=4, inner=0.35)
    yield inside(path("M-54 6l16 8h76l18-10q-4 46-36 46h-40q-30 0-34-44z", BROWN),
                 line("M-56 12l18 7h76l20-9", GOLD, 4))
    yield face(0, 30, "smile", 0.75)
    yield limb("M-48 52q8-8 16 0t16 0t16 0t16 0t16 0t16 0", BLUE, 5, 3)


@toy(3016)
def cloud_storage():
    yield path("M-36 16a20 20 0 0 1-2-40a26 26 0 0 1 48-12a19 19 0 0 1 28 14a19 19 0 0 1-2 38z", ICE)
    yield face(-4, -22, "calm", 0.85), shine(-20, -40, 6)
    yield box(0, 6, 56, 14, 3, NAVY, 3), box(-10, 6, 18, 20, 2, PINK, 2.4, rot=-12)
    yield box(10, 6, 18, 18, 2, YELLOW, 2.4, rot=10)
    yield box(0, 22, 64, 22, 5, BLUE), box(0, 22, 18, 6, 3, GOLD, 2.4)
    for x, y in ((-38, 42), (0, 49), (38, 42)):
        yield box(x, y, 14, 16, 2, WHITE, 2.6, rot=x / 2), circle(x, y - 1, 3.5, PINK, 0)


@toy(3017)
def firewall():
    yield flame(-30, -16, 1.7), flame(30, -18, 1.8), flame(0, -24, 2)
    yield inside(box(0, 24, 98, 60, 6, RED),
                 line("M-50 9h100M-50 39h100M-50 24h16M34 24h16M-24-6v15M8-6v15M36-6v15M-34 9v30M34 9v30M-20 39v15M14 39v15", WINE.deep, 2.4))
    yield face(0, 23, "angry", 0.95, "smirk")


@toy(3018)
def extra_ram():
    yield mirror(box(16, 48, 12, 20, 4, BLACK, 3)), puff(0, 16, 38, 28, CREAM, n=11)
    yield box(0, 31, 58, 19, 2, FOREST, 3), keys(0, 29, 4, 1, 13, BLACK), line("M-24 37h48", GOLD, 2.4)
    yield mirror(circle(36, -24, 19, GOLD), line("M22-32q14-12 24 2q4 16-10 16q-10-4-2-11", INK, 2.6))
    yield box(0, -14, 46, 50, 22, PEACH), puff(0, -39, 18, 9, CREAM, 3.5, n=7), face(0, -14, "smile", 0.75)


@toy(3019)
def dial_up_snail():
    yield limb("M-44-8l-6-18M-32-8l4-20", LIME, 3, 2.5), dots("-50 -28 -28 -30", 5, LIME, 3)
    yield path("M-56 4a19 19 0 0 1 38 0v26h58q10 12 18 16q-6 6-20 6h-70q-26 0-24-48z", LIME)
    yield face(-37, 6, "sleepy", 0.6)
    yield circle(17, 8, 32, RED), circle(17, 10, 22, CREAM, 3), around(8, circle(0, -14, 3.6, INK, 0), x=17, y=10)
    yield circle(17, 10, 5, GOLD, 2.4)
    yield path("M-16-22q0-22 33-22t33 22h-17l-2-10h-28l-2 10z", RED), shine(0, -37, 5, -15)


@toy(3020)
def third_try():
    yield at(0, 0, box(0, -38, 32, 30, 3, STEEL), mirror(box(7, -41, 6, 7, 1, INK, 0)),
             path("M-24-26h48v54a24 24 0 0 1-48 0z", ORANGE), circle(0, 38, 4.5, CREAM, 3), shine(-15, -15, 5),
             face(0, 4, "dizzy", 0.75), rot=32)
    yield limb("M-50-8q0-28 26-36", MINT, 4, 2.5), poly("-29 -54 -12 -47 -24 -34", MINT, 2.6)
    yield limb("M50 8q0 28-26 36", MINT, 4, 2.5), poly("29 54 12 47 24 34", MINT, 2.6)


@toy(3021)
def caps_lock():
    yield limb("M-22 6v-20a22 22 0 0 1 44 0v20", STEEL, 10), box(0, 27, 76, 58, 12, GOLD), shine(-26, 8, 6)
    yield path("M-27-30q0-25 26-25t26 25z", BLUE), path("M8-30q24-12 42 2q-20 6-42-2z", NAVY, 3)
    yield letters(-3, -41, "A", 11, SNOW)
    yield face(0, 17, "angry", 1, "none"), at(0, 16, MOUTHS["laugh"], s=1.7)
    yield mirror(line("M46 14l10-6M47 27h11M46 40l10 6"))


@toy(3022)
def escape_key():
    yield line("M-2 20l-14 18-16-4M18 20l14 12-4 16", INK, 5), ellipse(-37, 38, 6, 11, RED, 3)
    yield ellipse(33, 51, 12, 6, RED, 3)
    yield at(10, -14, box(0, 0, 72, 68, 13, GREY), box(0, -5, 58, 50, 9, WHITE, 2.6),
             letters(-6, -19, "ESC", 11, RED.dark),
             face(3, 0, "laugh", 0.75), rot=12)
    yield line("M-54-30h16M-58-14h18M-54 2h12"), drop(-28, -50, 0.6, rot=100)


@toy(3023)
def space_bar():
    yield at(0, 2, limb("M-50 0a50 20 0 0 1 100 0", GOLD, 5, 3), rot=24)
    yield at(0, 0, box(0, -28, 42, 50, 5, COCOA), keys(0, -34, 2, 2, 19, BROWN),
             poly("-23 52 -23 -20 -12 -14 0 -21 12 -14 23 -20 23 52", VIOLET), face(0, -1, "happy", 0.7),
             star(0, 40, 7, YELLOW, 2), rot=10)
    yield at(0, 2, limb("M-50 0a50 20 0 0 0 100 0", GOLD, 5, 3), rot=24)
    yield star(-42, -44, 9, GOLD), sparkle(44, -26, 1.1), sparkle(-44, 38, 0.8, PINK)


@toy(3024)
def pop_up():
    yield window(-22, -28, 40, 36, PINK, -16), letters(-21, -24, "!", 13, RED, 4, rot=-16)
    yield window(23, -36, 40, 34, GOLD, 14), letters(22, -31, "AD", 11, rot=14)
    yield feet(52, BLACK, 27, 8), box(47, 18, 18, 8, 4, RED, 3), path("M-43 50v-30q0-22 22-22h42q22 0 22 22v30z", MINT)
    yield line("M-22 6h44", INK, 4), box(0, 47, 92, 9, 4, STEEL, 3), shine(-31, 14, 6), face(0, 23, "laugh", 0.85)
