"""Epic and legendary toys of the internet."""

from kit import *

from .gadgets import *


@toy(3078)
def trojan_pony():
    yield limb("M38 0q16-2 14 22", RED, 7), box(-14, 30, 13, 26, 2, BROWN), box(27, 30, 13, 26, 2, BROWN)
    yield poly("-22 -50 -4 -54 0 -42 10 -38 8 -26 16 -18 4 -8", RED, 3.5), poly("-30 -42 -26 -58 -16 -44", TAN, 3)
    yield inside(path("M-54-24l24-22q26-6 32 34h26q14 0 14 16v20h-68v-38l-20 6q-12-4-8-16z", TAN),
                 line("M-28-2h72M-28 11h72M-22-16h26", BROWN, 2))
    yield eye(-26, -30, "lashes"), ellipse(-19, -21, 5, 3, BLUSH, 0, 0.7), circle(-47, -21, 1.8, INK, 0)
    yield box(14, 5, 28, 20, 4, INK, 0), eye(8, 6, "wide", 0.7), eye(20, 6, "wide", 0.7)
    yield box(5, 42, 88, 9, 3, COCOA, 3), dots("-24 48 34 48", 9, GOLD, 3.5), dots("-24 48 34 48", 2.5)
    yield bow(-18, -2, 0.8, PINK), sparkle(40, -36, 1.2)


@toy(3079)
def motherboard():
    yield legs(42, PINK, 13, 11), limb("M30 6l16-8M-30 4q-22 10-4 24", FOREST, 6, 3), limb("M46 6v-44", TAN, 3, 2.5)
    yield box(46, -19, 13, 28, 4, TAN, 3)
    yield inside(box(0, 6, 68, 76, 7, FOREST),
                 mirror(line("M34-20h-6v22l-6 8M34 36h-8v-14", GOLD, 2), dots("22 10 26 22", 2.6, GOLD)))
    yield circle(0, -48, 10, COPPER, 3), puff(0, -33, 28, 8, COPPER, 3, n=10)
    yield (box(x, -36, 11, 15, 4, BLUE, 2.4, rot=x) for x in (-20, 0, 20))
    yield box(0, -8, 46, 34, 5, STEEL, 3), face(0, -10, "lady", 0.72), path("M-14 16h28l6 22q-20 12-40 0z", ROSE, 2.6)
    yield heart(0, 29, 0.55), dots("-12 13 -6 15 0 16 6 15 12 13", 2.8, SNOW, 1.4)


@toy(3080)
def flaminfluencer():
    yield limb("M10 26v29h-10M18 26l16 12-22 6", ROSE, 2.5, 2.2), limb("M-10 12q-18-10-4-26q8-10 0-20", PINK, 9)
    yield path("M-18 8q24-22 52-6l18-6q-2 36-40 34q-26 0-30-22z", PINK), path("M2 8q16-4 32 2q-14 20-32-2z", ROSE, 3)
    yield inside(path("M-30-42q-22 0-20 24q8-8 22-10z", CREAM, 3), circle(-52, -20, 10, INK, 0))
    yield circle(-18, -38, 17, PINK), face(-19, -39, "cool", 0.62, "none"), bow(-6, -52, 0.6, GOLD, 25)
    yield limb("M-42 34v20", SLATE, 2.5, 2.2), circle(-42, 22, 15, YELLOW, 3), phone(-42, 22, 0.55, VIOLET)
    yield speech(32, -38, heart(0, 0, 0.75), s=1.15)


@toy(3081)
def chat_parrot():
    yield at(-14, 0, poly("-12 24 -22 57 -8 52 0 58 8 24", BLUE, 3), limb("M-38 38h76", TAN, 5, 3),
             leaf(-2, -34, 0.85, GOLD, -8), leaf(-6, -32, 0.8, ORANGE, -45), leaf(2, -32, 0.7, ORANGE, 30),
             mirror(inside(path("M18-4q22 8 16 36q-18-4-20-20z", BLUE, 3.5), ellipse(22, 2, 18, 12, GOLD, 0))),
             box(0, -1, 50, 74, 25, RED), ellipse(0, 20, 14, 13, YELLOW, 0),
             mirror(circle(11, -17, 10, SNOW, 0)), face(0, -17, "wink", 0.85, "none"),
             path("M-8-10q8-8 16 0q0 10-8 16q-8-6-8-16z", GOLD, 2.6), feet(37, GOLD, 9, 6))
    yield speech(36, -40, letters(0, 0, "HI", 12), s=1.15, fill=MINT), speech(41, 0, heart(0, 0, 0.65), s=0.9)


@toy(3082)
def the_server():
    yield at(-14, 0, feet(54, BLACK, 14, 10), limb("M-24 4q-14 2-12 20", BLACK, 6, 3),
             limb("M24 10q26 6 26-14", BLACK, 6, 3), box(0, -2, 54, 106, 8, SLATE), box(0, -32, 44, 36, 5, ICE, 3),
             face(0, -37, "calm", 0.7, "none"), moustache(0, -25, 0.75),
             ((box(0, y, 42, 11, 3, STEEL, 2.4), dots(f"8 {y} 15 {y}", 2.2, GREEN.dark),
               line(f"M-15 {y}h14", INK, 2)) for y in (10, 25, 40)), bow(0, -7, 0.95),
               box(-37, 27, 12, 22, 2, WHITE, 2.6))
    yield circle(37, -32, 4, GOLD, 2.4), path("M19-10a18 19 0 0 1 36 0z", GOLD, 3.5), box(37, -8, 42, 5, 2, STEEL, 3)
    yield shine(30, -20, 4), sparkle(50, -48, 0.8)


@toy(3083)
def is_typing():
    yield path("M-28-40h56q28 0 28 30t-28 30h-46q-12 16-32 16q10-10 6-20q-12-8-12-26q0-30 28-30z", BLUE)
    yield shine(-38, -29, 7)
    for x, y, mood in ((-31, -6, "calm"), (0, -17, "strain"), (31, -6, "sleepy")):
        yield circle(x, y, 15, WHITE, 3), face(x, y - 1, mood, 0.48)
    yield limb("M0 22v12M30 22v12", BLUE, 6, 3), box(16, 47, 68, 20, 5, VIOLET, 3.5), keys(16, 48, 6, 1)
    yield dots("0 37 30 37", 6, WHITE, 3), drop(16, -50, 0.7)


@toy(3084)
def blue_screen():
    yield box(0, 36, 36, 12, 3, TAN), poly("-42 40 42 40 52 56 -52 56", SAND), keys(0, 48, 8, 1)
    yield box(0, -2, 88, 70, 11, SAND), box(0, -5, 70, 50, 8, NAVY, 3), box(0, -5, 62, 42, 6, BLUE, 0)
    yield face(0, -7, "cry", 1), circle(32, 26, 2.6, RED, 0), limb("M6 6l42 8", SNOW, 3, 2.2)
    yield circle(51, 15, 5, RED, 2.4)
    yield path("M-34-34q-8-18 18-18t20 16q-20 8-38 2z", ICE, 3), box(-17, -53, 13, 7, 2, RED, 2.6, rot=-8)
    yield cloud(34, -48, 0.75, GREY)


@toy(3085)
def loot_box():
    yield poly("-38 14 -34 -22 34 -22 38 14", WINE.deep), dots("-22 10 -8 6 22 9", 8, GOLD, 2.6)
    yield poly("0 -2 6 -10 16 -10 22 -2 11 12", MINT, 2.6)
    yield at(0, -18, (poly(f"{x - 6} 0 {x} 11 {x + 6} 0", SNOW, 2.4) for x in (-28, -14, 28)),
             inside(path("M-44 0v-12q0-24 24-24h40q24 0 24 24v12z", VIOLET),
                    mirror(box(32, -18, 10, 44, 0, GOLD, 2.6))), face(0, -17, "star", 1, "none"), rot=-8)
    yield feet(54, GOLD, 32, 9), inside(box(0, 33, 88, 38, 5, VIOLET), mirror(box(32, 33, 10, 44, 0, GOLD, 2.6)))
    yield letters(12, 34, "?", 18, YELLOW, 3.5)
    yield path("M-22 13h20v16a10 10 0 0 1-20 0z", PINK, 3), line("M-12 16v12", INK, 2), sparkle(51, -2, 0.9)
    yield sparkle(-52, 2, 0.8)


@toy(3086)
def anxiety_shirt():
    yield limb("M0-32v-8q10-4 8-11q-6-7-13 0", STEEL, 3, 2.5)
    yield inside(sym("M0-24q10 0 15-10l17 4 24 28-16 14-10-10q-2 26 4 50q-16 6-34 2", MINT),
                 mirror(line("M52-8L36 8", PINK, 6)),
                 line("M-34 38q4-6 8 0t8 0t8 0t8 0t8 0t8 0t8 0t8 0t8 0", TEAL, 2.6))
    yield limb("M-14-32q14 16 28 0", PINK, 3, 2.4), box(0, -15, 12, 13, 2, SNOW, 2.2, rot=10)
    yield face(0, 8, "worried", 1.05), drop(44, -42, 0.9), drop(-44, -40, 0.7)
    yield mirror(line("M42 24q5 5 0 10t0 10M51 26q4 4 0 8", INK, 2.4))


@toy(3087)
def chatellite():
    yield at(0, 6, line("M-30 0h60", INK, 6),
             mirror(inside(box(42, 0, 26, 38, 3, NAVY), line("M42-20v40M28-7h28M28 7h28", BLUE, 2))),
             box(0, 27, 20, 12, 3, SLATE, 3), flame(0, 40, 0.7, rot=180),
             box(0, 0, 46, 50, 12, GOLD), face(0, -1, "laugh", 0.72), line("M0-34v-14"),
             path("M-20-40h40q-4 14-20 14t-20-14z", STEEL, 3), circle(0, -50, 4, RED, 2.4), rot=-24)
    yield speech(20, -46, dots("-8 0 0 0 8 0", 2.4), s=0.85, fill=ROSE), star(42, 42, 9, YELLOW), sparkle(-48, -18, 0.8)


@toy(3088)
def tech_suppawt():
    yield limb("M30 30q20 0 20-18", TAN, 7), ellipse(0, 28, 30, 24, TAN), limb("M-34-22c0-42 68-42 68 0", NAVY, 4, 3)
    yield ellipse(0, -16, 33, 29, TAN)
    yield mirror(ellipse(34, -6, 9, 20, COCOA, rot=-14), box(35, -24, 13, 22, 6, RED, 3))
    yield ellipse(0, -4, 15, 12, CREAM, 0), face(0, -19, "happy", 0.95, "none"), at(0, -11, MOUTHS["tongue"])
    yield ellipse(0, -9, 5, 3.5, INK, 0)
    yield line("M-36-14q2 20 18 18"), circle(-16, 4, 4, RED, 2.4), box(0, 37, 62, 34, 4, STEEL)
    yield box(0, 54, 84, 7, 3, GREY, 3), mirror(circle(35, 43, 7, CREAM, 3))
    yield ellipse(0, 41, 7, 5, PINK, 0), dots("-8 33 0 30 8 33", 3, PINK)
    yield letters(50, -48, "Z", 13, VIOLET, 3.5, rot=12)


@toy(3089)
def cable_hydra():
    yield limb("M-10 34q-36-4-28-40", PINK, 7), limb("M10 34q36-4 28-40", BLUE, 7)
    yield limb("M0 34q-16-20 0-30t0-30", GOLD, 7)
    yield limb("M-34 44c-6-18 50-22 64-6s-60 22-52 4s50-6 44 8q20 6 30-4", MINT, 7)
    yield at(-39, -10, box(0, -20, 18, 14, 2, STEEL, 3), dots("-4 -21 4 -21", 1.8), box(0, 0, 32, 30, 9, PINK),
             face(0, -2, "evil", 0.52), rot=-16)
    yield at(39, -10, limb("M0-12v-16", STEEL, 4, 2.5), box(0, 0, 32, 30, 14, BLUE), face(0, -2, "silly", 0.52), rot=16)
    yield mirror(box(7, -50, 6, 15, 2, STEEL, 2.6)), path("M-18-44h36v16q0 16-18 16t-18-16z", GOLD)
    yield face(0, -31, "angry", 0.58, "fangs")


@toy(3090)
def big_data():
    yield mirror(box(19, 47, 20, 20, 6, BLUE)), (box(0, y, 66, 14, 6, NAVY, 3) for y in (38, 26, 14))
    yield dots("24 26 24 38 17 38", 2.2, LIME)
    yield mirror(path("M20-34q36-22 37 14q-2 32-32 28z", BLUE), path("M30-28q20-10 20 10q-2 16-18 18z", ROSE, 0))
    yield letters(-41, -16, "1", 13, PINK.dark), letters(41, -16, "0", 13, PINK.dark)
    yield merge(circle(0, -16, 29, BLUE.mid), limb("M0 0q2 30-18 24", BLUE, 12))
    yield mirror(path("M12 2q2 12 12 10q-4-6-4-14z", CREAM, 2.4)), face(0, -18, "smile", 0.9, "none")
    yield line("M-4-4h8M-4 3h8", BLUE.deep, 2)
    yield (box(x, -43 - tall / 2, 9, tall, 2, fill, 2.4) for x, tall,
           fill in ((-10, 7, PINK), (0, 11, GOLD), (10, 15, GREEN)))


@toy(3091)
def hosting_hamster():
    yield limb("M-34 54l24-56 24 56z", SLATE, 4, 3), circle(-10, -6, 46, MINT), circle(-10, -6, 38, ICE, 3)
    yield around(6, line("M0-37v74", MINT, 2), x=-10, y=-6), line("M14 54h22", INK, 4)
    yield ellipse(-28, 26, 9, 4.5, PINK, 2.6, rot=-30), ellipse(6, 27, 9, 4.5, PINK, 2.6, rot=20)
    yield dots("-28 -20 8 -20", 8, PINK, 3)
    yield inside(ellipse(-10, 2, 28, 26, ORANGE), ellipse(-10, 20, 26, 18, CREAM, 0),
                 line("M-38-12q28-10 56 0", RED, 5))
    yield face(-10, 0, "strain", 0.78, "teeth"), drop(16, -28, 0.55)
    yield box(45, 38, 24, 36, 4, NAVY, 3), line("M39 29h12M39 37h12", ICE, 2.4), circle(45, 47, 3, LIME, 0)
    yield bolt(48, -42, 0.95)


@toy(3092)
def setup_wizard():
    yield limb("M44 54v-74", BROWN, 4, 3), cursor(37, -48, 1.15, GOLD), limb("M12 22l28-4", NAVY, 9)
    yield at(-10, 0, path("M-20 4h40l14 50h-68z", NAVY), ellipse(0, -6, 24, 19, PEACH),
             path("M-23-2q23 12 46 0q0 26-23 38q-23-12-23-38z", WHITE, 3), face(0, -8, "wink", 0.72, "none"),
             moustache(0, 4, 0.8, WHITE),
             path("M-22-22q8-32 24-35q14-2 22 10l-14-1q8 12 12 26z", VIOLET), ellipse(0, -21, 38, 6, VIOLET, 3.5),
             star(-2, -37, 7, GOLD, 2),
             inside(box(0, 45, 50, 10, 5, WHITE, 2.6), box(-8, 45, 42, 12, 0, GREEN, 0)))
    yield circle(43, 18, 6, PEACH, 3), sparkle(-50, 8), sparkle(-46, -44, 0.8, MINT)


@toy(3093)
def millennium_bug():
    yield mirror(ellipse(38, -6, 12, 25, ICE, 3, rot=48), limb("M24 30l22 4 6 12M18 42l12 6 2 7", BLACK, 3, 2.4),
                 line("M12-32q8-16 20-16"), star(36, -49, 9, GOLD, 2.4))
    yield inside(ellipse(0, 22, 35, 32, VIOLET), line("M0-10v70"), mirror(dots("14 45 26 8", 4, GOLD)))
    yield box(0, 25, 58, 21, 5, BLACK, 3), letters(0, 25, "2000", 13, LIME)
    yield ellipse(0, -15, 28, 22, MINT), face(0, -17, "star", 0.82), party_hat(0, -33, 0.82)
    yield (box(x, y, 7, 4, 1, fill, 1.6, rot=x * 3) for x, y,
           fill in ((-53, 18, PINK), (53, 16, GOLD), (-54, -38, GREEN), (54, -36, PINK), (-44, 55, BLUE)))


@toy(3094)
def startup_unicorn():
    yield (limb(f"M-30 {34 + i * 5}q-12 0-23 {6 + i * 1.5}", fill, 4, 2) for i, fill in enumerate((RED, GOLD, BLUE)))
    yield (circle(x, y, 11, fill, 3) for x, y,
           fill in ((-28, 2, VIOLET), (-31, -13, BLUE), (-26, -28, GREEN), (-15, -37, GOLD)))
    yield box(-2, 12, 34, 36, 12, WHITE), poly("-18 -32 -17 -52 -4 -38", WHITE, 3)
    yield inside(poly("2 -36 18 -59 17 -32", GOLD, 3), line("M4-44l16 4M8-51l14 3", ORANGE.dark, 2))
    yield path("M-24-16q0-24 26-22q14 0 22 14q20 4 16 18q-4 14-34 12q-30 0-30-22z", WHITE)
    yield ellipse(29, -9, 9, 10, ROSE, 0)
    yield circle(-2, -37, 8, PINK, 3), eye(3, -18, "lashes", 1.2), ellipse(-6, -6, 6, 3.6, BLUSH, 0, 0.6)
    yield circle(31, -13, 1.8, INK, 0), line("M16-3q6 5 13 2", INK, 2.4)
    yield at(4, 35, poly("-34 -22 -14 -8 -14 8 -34 22", RED, 3),
             inside(path("M-32-12q52-14 84 12q-32 26-84 12z", STEEL), circle(56, 0, 26, RED, 3)),
             circle(8, 0, 10, GOLD, 3), letters(8, 0, "$", 10), rot=-8)
    yield ellipse(12, 19, 7, 5, LILAC, 3), sparkle(46, -42, 1.2), sparkle(-50, -44, 0.8, PINK)


@toy(3095)
def reboot_phoenix():
    yield flame(-17, 38, 1.1, RED, 205), flame(17, 38, 1.1, RED, 155), flame(0, 38, 1.2, GOLD, 180)
    yield mirror(inside(path("M12 0q20-8 24-30q6-14 18-20q6 16-2 28l6-2q2 16-10 22l8 2q-6 14-20 14l6 6q-14 8-30 0z",
                        RED), path("M12 4q24-10 32-34q4 40-32 46z", GOLD, 0)))
    yield flame(0, -41, 1.05, RED), merge(ellipse(0, 12, 21, 23, ORANGE.mid), circle(0, -16, 21, ORANGE.mid))
    yield face(0, -18, "lady", 0.72, "none"), poly("-5 -13 5 -13 0 -4", GOLD, 2.4)
    yield circle(0, 16, 13, YELLOW, 2.6), power_sign(0, 16, 0.85, RED.dark), mirror(sparkle(46, 42, 0.9))


@toy(3096)
def ad_block_owl():
    yield limb("M-52 52h96", BROWN, 6, 3), leaf(44, 50, 0.6, rot=40)
    yield at(-10, 0, ellipse(-33, 16, 10, 24, COCOA, rot=10), sym("M0-38q16 0 34-14q4 12 0 24q10 76-34 76", BROWN),
             ellipse(0, 26, 22, 19, SAND, 0), line("M-14 20q4 5 8 0M4 20q4 5 8 0M-6 31q4 5 8 0", BROWN, 2.4),
             mirror(circle(15, -14, 15, CREAM, 3), circle(15, -13, 9, GOLD, 0), eye(15, -14, "half", 1.6)),
             poly("-6 -4 6 -4 0 9", ORANGE, 2.6), feet(48, GOLD, 12, 7), crown(0, -44, 0.75))
    yield poly([polar(24, 22.5 + i * 45, 35, 18) for i in range(8)], RED), letters(35, 18, "AD", 15, SNOW)
    yield line("M21 32l28-28", INK, 3.5), sparkle(44, -30, 1.2)


@toy(3097)
def dragon_drop():
    yield mirror(path("M14-4q14-40 42-36q-6 12 2 26q-12-2-14 12q-12-6-22 10z", VIOLET), line("M52-36L26-2", LILAC, 2))
    yield limb("M-12 28q-34 14-34-8", GREEN, 8), cursor(-52, 2, 0.85, GOLD, 8)
    yield feet(38, GREEN, 17, 9), ellipse(0, 16, 23, 23, GREEN), ellipse(0, 18, 13, 16, YELLOW, 2)
    yield line("M-10 12h20M-11 21h22", GOLD.dark, 2)
    yield mirror(path("M10-40q4-14 14-17q2 12-2 22z", GOLD, 3)), poly("-6 -42 0 -52 6 -42", PINK, 2.6)
    yield ellipse(0, -22, 27, 22, GREEN), ellipse(0, -11, 17, 11, LIME, 2.6)
    yield face(0, -27, "cute", 0.85, "none"), dots("-5 -15 5 -15", 1.6), at(0, -16, MOUTHS["fangs"])
    yield limb("M18 12q18 2 20 16", GREEN, 6, 3)
    yield at(39, 43, path("M-16 12v-24h12l4 5h16v19z", GOLD, 3), line("M-15-2h30", INK, 2), rot=12)
    yield sparkle(-36, 50, 0.9)


@toy(3098)
def world_wide_wonder():
    yield limb("M0 40v12", GOLD, 7), path("M-26 57q4-10 26-10t26 10z", GOLD, 3.5), circle(0, -4, 47, None, 2.4)
    yield inside(circle(0, -4, 36, BLUE), blob("-36 -24 -14 -38 -8 -26 -24 -16 -28 2 -40 0", GREEN, 2),
                 blob("14 -38 36 -24 34 -6 24 -20 12 -24", GREEN, 2), blob("-4 20 16 14 28 22 10 36", GREEN, 2))
    yield face(0, -5, "happy", 0.95), crown(0, -45, 0.85), envelope(-43, -32, 0.75, rot=-20)
    yield speech(44, -33, letters(0, 0, "!", 13, RED.dark), s=0.75, fill=YELLOW)
    yield circle(-45, 18, 12, PINK, 3), letters(-45, 18, "@", 15, SNOW, 2), circle(45, 18, 12, WHITE, 3)
    yield heart(45, 18, 0.65), sparkle(-40, 46, 0.8), sparkle(40, 46, 0.8)


@toy(3099)
def her_meowjesty():
    yield box(0, 0, 92, 74, 7, GOLD), box(0, 0, 80, 62, 4, VIOLET, 2.6), poly("-46 38 46 38 57 56 -57 56", GOLD)
    yield keys(0, 49, 9, 1), limb("M24 36q28 2 28-18", WHITE, 8)
    yield path("M-18 0h36q16 16 16 40h-68q0-24 16-40z", RED), ellipse(0, 24, 16, 18, WHITE, 3), feet(40, WHITE, 10, 8)
    yield puff(0, 6, 25, 7, WHITE, 3, n=10), dots("-18 8 0 11 18 8", 1.8)
    yield mirror(poly("10 -34 31 -49 30 -20", WHITE), poly("20 -32 27 -39 27 -27", PINK, 0))
    yield ellipse(0, -16, 31, 23, WHITE), face(0, -17, "smug", 0.9, "cat")
    yield mirror(line("M26-12l12-2M26-7l11 3", INK, 2))
    yield crown(0, -42, 0.85), circle(0, 19, 5, MINT, 2.4), limb("M-42 38l-6-30", GOLD, 3, 2.4)
    yield heart(-49, 2, 0.8, PINK), sparkle(50, -48), sparkle(-50, -48)
