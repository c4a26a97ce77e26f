"""The museum's common toys: antiquities and odds and ends from its oldest rooms."""

from kit import *


@toy(2025)
def mothsterpiece():
    yield mirror(path("M6 6Q46 2 42 30Q34 40 34 54Q10 44 6 6z", ORANGE), circle(27, 24, 5, CREAM, 2),
                 path("M6-8Q30-42 58-36Q60 8 6 12z", VIOLET), circle(39, -17, 10, GOLD, 2.5), circle(39, -17, 4, TEAL, 0),
                 leaf(5, -28, 1, SAND, 22))
    yield inside(ellipse(0, 20, 12, 24, SAND), line("M-12 24h24M-12 33h24", BROWN))
    yield puff(0, 4, 15, 7, WHITE, 3), circle(0, -14, 19, CREAM), face(0, -15, "cute", 0.6)


@toy(2026)
def scarabella():
    yield mirror(limb("M18 4Q42-6 20-30M24 22l22-4 8 10M22 36l18 6 2 12", NAVY, 4, 3))
    yield circle(0, -39, 19, GOLD), shine(-7, -46, 5), inside(ellipse(0, 30, 30, 27, TEAL), line("M0 10v50"))
    yield mirror(line("M12 28v18M21 26v12", GOLD)), ellipse(0, 3, 26, 19, MINT), face(0, 1, "lady", 0.72)


@toy(2027)
def tall_story():
    yield inside(poly("0 -59 15 -40 23 46 -23 46 -15 -40", SAND), box(0, -52, 40, 26, 0, GOLD, 3))
    yield face(0, -22, "happy", 0.58), box(0, 51, 62, 13, 3, TAN)
    yield line("M-10 4l4-4 4 4 4-4 4 4 4-4M-10 16q10-10 20 0q-10 8-20 0M0 32v9M-6 35h12M0 32c-8-8 8-8 0 0", BROWN, 2.5)
    yield path("M34-42h16q8 0 8 8v6q0 8-8 8h-12l-11 7 2-9q-3-2-3-6v-6q0-8 8-8z", WHITE, 3), dots("34 -31 42 -31 50 -31", 2)


@toy(2028)
def holey_moolah():
    yield limb("M0-34c-26-26 26-26 0 0M0 30v10", RED, 3, 3), path("M-5 42h10l9 16h-28z", RED, 3), circle(0, 41, 5, GOLD, 3)
    yield path("M0-41a38 38 0 1 0 .1 0zM-9-1h18v18h-18z", GOLD), circle(0, -3, 31, None, 2, 0.3)
    yield face(0, -14, "surprised", 0.9, "none"), shine(-19, -29, 5), line("M-52-18q-6 14 0 28M52-18q6 14 0 28", GOLD.dark)


@toy(2029)
def lost_cause():
    yield inside(ellipse(20, -28, 34, 26, COPPER, rot=25), ellipse(20, -28, 25, 18, NAVY, 2.5, rot=25)), letters(25, -33, "?", 14, SNOW)
    yield circle(-10, 17, 40, COPPER), circle(-10, 17, 31, CREAM, 3), star(-10, 17, 29, ICE.dark, 0, n=4, inner=0.3)
    yield at(-10, 5, poly("-7 0 0 -22 7 0", RED, 2.5), poly("-7 0 0 20 7 0", BLUE, 2.5), circle(0, 0, 3, GOLD, 2), rot=70)
    yield face(-10, 27, "worried", 0.72)


@toy(2030)
def so_vane():
    yield limb("M0 10v44", SLATE, 4, 3), box(0, 55, 32, 7, 3, SLATE, 3), limb("M-42 32h84", GOLD, 4, 3), circle(0, 32, 6, GOLD, 3)
    yield poly("-57 32 -39 22 -39 42", GOLD, 3), poly("30 32 40 22 56 22 48 32 56 42 40 42", GOLD, 3)
    yield limb("M18 0q22-14 28 6", NAVY, 7, 3), limb("M16-4q14-30 32-14", TEAL, 7, 3), limb("M14-6q0-38 22-34", GREEN, 7, 3)
    yield puff(-18, -48, 11, 6, RED, 3, n=6), drop(-33, -14, 0.7, RED), poly("-32 -34 -48 -27 -32 -22", GOLD, 3)
    yield merge(ellipse(0, 0, 27, 19, ORANGE.mid), box(-18, -22, 30, 46, 15, ORANGE.mid)), path("M-6-4q14-6 22 0q-6 16-22 6z", COPPER, 3)
    yield eye(-21, -30, "half"), ellipse(-14, -20, 5, 3, BLUSH, 0)


@toy(2031)
def globe_cubed():
    yield limb("M14-54C66-40 62 38 0 38v12", GOLD, 5), path("M-26 57q4-12 26-12t26 12z", BROWN)
    yield at(-8, -10, inside(poly("-36 -22 -20 -36 36 -36 36 18 20 34 -36 34", BLUE),
                             blob("-40 -26 -14 -30 -8 -16 -24 -8 -40 -8", GREEN, 0), blob("8 20 24 8 38 12 24 36 4 36", GREEN, 0),
                             blob("14 -38 36 -36 34 -12 18 -18", GREEN, 0), circle(-30, 30, 10, GREEN, 0),
                             line("M-36-22h56v56M20-22l16-14")), face(-8, 4, "smile", 0.8), rot=10)


@toy(2032)
def tooth_be_told():
    yield sym("M0-28Q40-44 40-6Q38 14 32 30Q26 60 16 55Q10 28 0 28", WHITE), face(0, -2), glasses(0, -2)
    yield at(0, -42, box(0, 7, 38, 14, 4, NAVY), poly("-38 -2 0 -14 38 -2 0 8", NAVY), line("M0-3l38 3v14", GOLD), drop(38, 18, 0.6, GOLD), rot=-6)


@toy(2033)
def reboot():
    yield limb("M-20-16v-20", GREEN, 3, 3), leaf(-20, -26, 0.9, GREEN, -65), leaf(-20, -24, 0.9, GREEN, 65), flower(-20, -46, 1.2)
    yield inside(path("M-44-14H6V10Q14 18 34 18Q56 20 54 46H-46z", BROWN), circle(48, 38, 20, TAN, 3))
    yield box(-19, -14, 58, 12, 6, TAN), line("M-2 2h14M2 13l12-5M12 22l6-9", GOLD, 4)
    yield path("M-48 44H56v9H-8l-4-3-4 7h-32z", COCOA), face(-18, 21, "calm", 0.75)


@toy(2034)
def isabell():
    yield turn(16, circle(6, 44, 9, COPPER), box(0, -38, 15, 36, 7, WINE),
               sym("M0-26Q28-26 30 6Q32 24 42 32H0", GOLD), box(0, 34, 88, 11, 5, GOLD),
               bow(0, -25, 1.1, BLUE), face(0, 6, "laugh", 0.85), shine(-17, -10, 5, -60))
    yield note(-44, -30), note(48, -6, 0.8, PINK)


@toy(2035)
def lyre_lyre():
    yield line("M-12-36v56M0-36v56M12-36v56", INK, 2), mirror(limb("M20 26Q50 0 28-28Q18-50 40-51", GOLD, 8))
    yield box(0, -34, 66, 8, 4, BROWN, 3), box(0, 53, 40, 9, 4, BROWN), ellipse(0, 30, 34, 22, GOLD)
    yield face(0, 24, "smug", 0.85), limb("M2 29l48-2", PEACH, 4, 2.5), leaf(46, 25, 0.55, GREEN, 20)


@toy(2036)
def fan_mail():
    yield limb("M0 32l-8 14M0 32l8 14", BROWN, 4, 3)
    yield (at(0, 32, inside(path("M0 0L-13-60q13-12 26 0z", PINK if i % 2 else ROSE, 3), box(0, -66, 30, 20, 0, WINE, 0)), rot=i * 19)
           for i in (-3, 3, -2, 2, -1, 1))
    yield path("M0 32L-13-28q13-12 26 0z", ROSE, 3), path("M0 32L-36 4Q0-42 36 4z", ROSE, 3)
    yield face(0, 0, "love", 0.75), circle(0, 32, 5, GOLD, 3), heart(-30, -48, 0.8), heart(26, -48, 0.6, PINK)


@toy(2037)
def catoomb():
    yield limb("M44 42q16-4 8-26", SAND, 6), path("M-10 10H28q22 2 22 26v12h-60z", SAND), box(-18, 30, 44, 34, 8, SAND)
    yield at(-16, 0, inside(sym("M0-40Q32-40 40 6L24 26V8H0", GOLD), line("M-44-22h88M-44-8h88M-44 6h88M-44 19h88", NAVY, 6)),
             mirror(poly("7 -34 24 -54 27 -24", SAND), poly("15 -35 22 -44 23 -31", PINK, 0)), ellipse(0, -12, 27, 24, SAND),
             face(0, -12, "calm", 0.8, "cat"), mirror(box(16, 44, 26, 14, 7, SAND), line("M13 45v5M20 45v5", INK, 2)))
    yield box(0, 55, 112, 8, 3, TAN)


@toy(2038)
def keattle():
    yield limb("M34-4c26-12 26 36-2 30", BLUE, 7), path("M-34 24Q-54 16-57-12q16 0 24 12z", BLUE)
    yield mirror(poly("10 -28 31 -48 32 -16", PINK)), circle(0, -38, 6, GOLD, 3)
    yield inside(ellipse(0, 10, 42, 40, BLUE), ellipse(0, -32, 30, 11, CREAM, 3))
    yield shine(-22, -8), face(0, 12, "cute"), mirror(line("M29 13l8-2M29 26l6 2", INK, 2))


@toy(2039)
def art_critic():
    yield limb("M-40-52h80", GOLD, 5, 3), mirror(limb("M7-34v-20", PEACH, 3, 2.5))
    yield mirror(path("M14-6Q34 22 57 8Q50-4 54-22q-12 4-18-10q-10 6-22-6z", WINE), line("M16-10l36-10M16-8l38 15", INK, 2, 0.4))
    yield inside(ellipse(0, -16, 19, 24, VIOLET), ellipse(0, -14, 10, 15, LILAC, 0))
    yield mirror(poly("6 42 26 58 27 28", VIOLET), poly("16 42 22 48 23 37", PINK, 0)), ellipse(0, 23, 29, 23, LILAC)
    yield face(0, 28, "cute", 0.9, "fangs", rot=180), bow(0, 0, 0.7)


@toy(2040)
def tubert():
    yield limb("M20-30q0-22 14-20t4 14t14 8", MINT, 8)
    yield at(-8, 10, box(0, -38, 18, 14, 3, GREY), inside(path("M-22-24q22-20 44 0Q18 10 28 38h-56Q-18 10-22-24z", STEEL), box(0, 0, 60, 36, 0, MINT, 3)),
             box(0, 37, 58, 10, 4, GREY), face(0, -3, "strain", 0.68), rot=30)


@toy(2041)
def easel_does_it():
    yield limb("M-6-52l-28 106M6-52l28 106M0 20v28", BROWN, 6), box(0, -12, 80, 60, 4, WHITE), box(0, 22, 94, 9, 4, TAN)
    yield box(0, -43, 26, 9, 3, TAN, 3), face(0, -18, "smile", mouth="none"), poly("-2 -14 -2 -6 17 -9", ORANGE, 2), dots("-12 0 -6 4 0 5 6 4 12 0", 1.8)
    yield line("M22 11q3-7 5-2t6-2", RED, 2)


@toy(2042)
def must_dash():
    yield limb("M-8 14l-12 18-16-4M10 14l14 14-2 18", PEACH, 4, 3), ellipse(-41, 33, 6, 10, RED, 3), ellipse(28, 49, 11, 6, RED, 3)
    yield sym("M0-12Q16-30 34-10Q50 2 50-20Q66 0 48 14Q22 28 0 6", BROWN), mirror(line("M12-4q12 14 30 10", COCOA, 2))
    yield eye(-12, -28, "wide", 1.3), eye(13, -28, "wide", 1.3), limb("M13-43a14 14 0 1 0 .1 0", GOLD, 2.5, 1.8)
    yield line("M27-33q14-4 12 14", GOLD.dark, 2), line("M-56-34h18M-50-44h18", GREY)


@toy(2043)
def wishy_washy():
    yield limb("M34 16c28-18 26 24-2 20", GOLD, 5), path("M-8 56q4-10 14-12h10q10 2 14 12z", GOLD)
    yield circle(12, -6, 5, RED, 3), path("M-6 12q18-26 36 0z", VIOLET)
    yield path("M-57 0q16 0 28 14Q10 4 42 14Q42 48 8 48Q-34 48-57 0z", GOLD), face(8, 26, "happy", 0.78)
    yield ((circle(x, y, r, ICE, 2.5), shine(x - r / 3, y - r / 3, r / 2.5)) for x, y, r in ((-50, -15, 6), (-36, -35, 11), (-6, -42, 15), (24, -44, 7)))


@toy(2044)
def cave_menu():
    yield poly("-54 -20 -34 -44 6 -38 30 -50 52 -28 48 8 57 40 20 50 -20 44 -50 50 -46 12", SAND)
    yield limb("M-10 14v14M4 16v12M22 14v14M32 0l6 10", COPPER.dark, 5, 0), blob("-16 -8 2 -22 30 -10 30 14 -12 18", COPPER.dark, 0)
    yield limb("M-30-14q-8-6-4-14M-10-14q8-6 4-14", CREAM, 3, 2), ellipse(-20, -1, 18, 16, COPPER, 2.5), face(-20, -3, "worried", 0.5)
    yield line("M24-38v10m6-10v10m6-10v10M24-28h12M30-28v10M-34 36h6m5 0h6", COCOA, 2.5)


@toy(2045)
def footnote():
    yield (ellipse(x, y, r, r * 1.25, SKY) for x, y, r in ((37, -20, 6), (28, -33, 7), (14, -41, 7.5), (-2, -44, 8), (-23, -42, 12)))
    yield blob("-32 -18 0 -28 32 -12 28 18 18 50 -4 56 -18 42 -14 20 -28 4", SKY), face(2, -4, "silly", 0.8)
    yield star(45, 38, 11, GOLD, n=6, inner=0.4)


@toy(2046)
def router_henge():
    yield limb("M-10-31q10-9 20 0M-22-42q22-19 44 0", BLUE, 4, 2.5)
    yield poly("-42 4 -16 4 -14 52 -46 52", GREY), poly("16 4 40 4 46 52 14 52", GREY)
    yield path("M-52-14l10-7 86 1 9 8-3 24-98 2z", GREY), face(-4, -7, "bored", 0.8), dots("32 -4", 3, RED, 1.5), dots("42 -4", 3, LIME, 1.5)
    yield line("M-34 24l8 6-3 8M32 22l-5 9", SLATE, 2), box(0, 53, 112, 10, 5, GREEN), flower(0, 42, 0.7)


@toy(2047)
def bigwig():
    yield puff(0, -24, 26, 29, LILAC, n=9), line("M-12-12q-6-20 4-32M8-12q8-16 2-30", VIOLET, 2), ellipse(0, 14, 24, 24, PEACH)
    yield mirror((box(x, y, 26, 17, 8, WHITE, 3.5), circle(x + 5, y, 3, LILAC, 2)) for x, y in ((39, 48), (37, 32), (35, 16), (31, 0)))
    yield puff(0, -8, 19, 6, WHITE, 3), bow(20, -44, 0.9, PINK, 25), face(0, 16, "smug", 0.68), dots("11 29", 1.6)


@toy(2048)
def knot_now():
    yield limb("M-52 44Q-20 50 14 14C40-14-6-34-28-10", GREEN, 13), limb("M-28-10C-48 14-12 50 22 44Q52 36 36-16", GREEN, 13)
    yield line("M-22-15q-6 4-9 10", GREEN, 13), limb("M-24 40Q-6 34 8 20", GREEN, 13), line("M-32 43l12-5M2 26l12-12", GREEN, 13)
    yield dots("-32 10 -4 -20 16 -8 20 44 40 20 -4 30", 3, YELLOW), line("M10-28H-2l-5-4m5 4l-5 3", RED, 2.5)
    yield ellipse(32, -34, 24, 19, GREEN), face(32, -36, "worried", 0.65)


@toy(2049)
def ambernap():
    yield inside(path("M6-58Q10-34 30-16Q52 10 38 38Q26 58-4 56Q-46 52-42 12Q-38-20 6-58z", Gradient(GOLD.light, ORANGE.dark)),
                 shine(-16, -18, 11, -50), dots("26 36 18 44 16 -18", 2.5, YELLOW))
    yield line("M4 24l-4 14M14 22l2 12M22 18l6 8M-22 20l-13 8", INK, 2.5)
    yield ellipse(8, -2, 6, 14, ICE, 2.5, rot=15), ellipse(19, 2, 6, 13, ICE, 2.5, rot=50)
    yield inside(ellipse(13, 18, 17, 9, BROWN, 3), line("M12 8v20M21 8v20", INK, 2)), circle(-10, 15, 15, TAN, 3), face(-10, 14, "calm", 0.5)
