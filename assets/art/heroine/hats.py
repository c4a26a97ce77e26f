"""The hats. The top of her head is at y = -40, her brow at -18 and her sides at x = ±48."""

from heroine.figure import everyday_crown
from heroine.wardrobe import Moving, hat
from kit import *
from motifs.treasure import coin, gem

DOME = "M-45-20q2-38 45-38t45 38q-45-10-90 0z"


def headband(fill):
    return limb("M-47-4Q-42-42 0-42T47-4", fill, 7)


def brim(fill, thickness=9):
    return limb("M-44-21q44-12 88 0", fill, thickness)


@hat(0)
def little_crown():
    return everyday_crown()


@hat(1)
def hairbow():
    loop = inside(path("M0 0Q16-30 36-24q10 22 0 42Q16 22 0 0z", PINK), dots("26 -12 31 6 17 4", 3.5, SNOW))
    return at(14, -44, mirror(loop), box(0, 0, 16, 20, 7, RED), rot=14)


@hat(2)
def party_cone():
    cone = inside(path("M-28 0L0-68 28 0q-28 10-56 0z", GOLD), line("M-30-8l60-16M-30-32l60-16", PINK, 10))
    return at(-6, -36, cone, puff(0, 1, 30, 5, WHITE, 3, n=12), puff(0, -70, 7, 7, BLUE, 3, n=7), rot=-10)


@hat(3, Moving("propeller", 0, -76, (mirror(path("M0 0q34-16 40-2q-4 12-40 2z", RED, 3)), circle(0, 0, 6, GOLD, 3))))
def propeller_cap():
    yield limb("M0-56v-18", STEEL, 4, 3)
    yield inside(path(DOME, BLUE), path("M0-60Q-24-50-22-10H22Q24-50 0-60z", GOLD, 3),
                 path("M0-60Q24-50 22-10H60v-50z", RED, 3))
    yield path("M-46-22q40-14 92-2q22 2 22 12q-56-12-114-4z", GREEN, 3.5)


@hat(4)
def dropped_ice_cream():
    yield at(8, -56, inside(poly("-22 0 0 -58 22 0", TAN),
                            line("M-20-10l30-22M-6 0l22-18M20-10l-30-22M6 0l-22-18", BROWN, 2.5)), rot=16)
    yield path("M-34-36q0-28 34-28t36 28q10 8 4 16q-6 4-10-2q-2 10-8 8q-6-2-6-10q-8 6-16 0q-4 10-12 8q-5-2-5-8q-22 6-17-12z", ROSE)
    yield line("M-18-44l5-3M14-48l5 3", BLUE, 3.5), line("M-2-38l5 1M24-36l3-4", GOLD, 3.5), circle(-26, -60, 7, RED, 3)


@hat(5)
def cat_ears():
    yield mirror(path("M10-42q14-26 32-32q10 20 2 48z", BLACK), path("M22-44q8-12 16-16q3 10 1 24z", PINK, 0))
    yield headband(BLACK)
    yield limb("M-36 35q36 10 72 0", RED, 4, 3), circle(0, 39, 8, GOLD, 3), line("M0 41v4", INK, 2.5)


@hat(6, Moving("rabbit", 0, -88,
               (mirror(ellipse(9, -23, 6.5, 15, WHITE, 3, rot=10), ellipse(9, -23, 2.5, 9, PINK, 0, rot=10)),
                                  ellipse(0, 0, 21, 17, WHITE, 3.5), face(0, -4, "smile", 0.6, "teeth")), behind=True))
def magic_top_hat():
    yield inside(path("M-29-32l-5-48h68l-5 48z", BLACK), box(0, -44, 80, 13, 0, RED, 3))
    yield box(-21, -66, 5, 16, 2, SNOW, 0, 0.4)
    yield path("M-52-38q52 10 104 0q0 15-52 15t-52-15z", BLACK)


@hat(7)
def pirate():
    yield inside(sym("M0-84q30 0 38 30q14 8 28 0q0 30-22 34Q20-30 0-28", BLACK),
                 mirror(line("M0-76q24 0 31 28q14 9 30 4", GOLD, 4)))
    yield line("M-15-53l30 15m0-15l-30 15", SNOW, 4)
    yield merge(circle(0, -56, 10, SNOW), box(0, -46, 10, 8, 2, SNOW), w=2), dots("-4 -56 4 -56", 2.6)
    yield line("M-34-12l68 16", INK, 2.5), ellipse(13, 2, 9, 8, INK, 0)


@hat(8)
def chef():
    yield merge(dots("-28 -82 0 -94 28 -82", 23, SNOW), poly("-33 -30 -36 -76 36 -76 33 -30", WHITE))
    yield line("M-16-48l-3-26M0-48v-28M16-48l3-26", GREY, 3), box(0, -33, 76, 18, 6, WHITE)


@hat(9)
def wizard():
    yield ellipse(0, -31, 64, 13, NAVY)
    yield inside(path("M-34-34Q-22-92 4-114q22-8 38 14q-14-4-22 2Q22-70 34-34q-34 10-68 0z", NAVY),
                 line("M-40-42q40 12 80 0", GOLD, 8))
    yield star(-6, -62, 10, GOLD, 0), star(8, -86, 6, GOLD, 0), star(16, -54, 4, SNOW, 0), star(44, -94, 9, GOLD, 2.5)


@hat(10)
def headphones():
    yield limb("M-54 0Q-56-50 0-50T54 0", VIOLET, 8), limb("M-22-47q22-8 44 0", PINK, 11)
    yield mirror(box(60, 4, 18, 34, 9, VIOLET), box(49, 4, 15, 48, 7, PINK)), note(56, -58, 1.1, GOLD, 12)


@hat(11, Moving("gribble", 0, -38, (
    mirror(poly("8 -48 20 -61 20 -42", CREAM, 3), circle(26, -33, 7, GREEN, 3)), ellipse(0, -8, 18, 14, GREEN),
    feet(2, GREEN, 14, 9),
    puff(0, -52, 6, 4, ORANGE, 2.5, n=5), ellipse(0, -33, 25, 19, GREEN), face(0, -36, "silly", 0.7, "fangs"),
    coin(0, -8, 0.46), dots("-12 -9 12 -9", 4, GREEN, 2.5))))
def gribble():
    return box(0, -35, 62, 14, 7, WINE), mirror(circle(33, -30, 4.5, GOLD, 2.5))


@hat(12, Moving("visor", 0, -14, (path("M-50-6q50-12 100 0v32Q24 44 0 46Q-24 44-50 26z", STEEL),
                                  line("M-30 9v13M-15 8v18M0 8v21M15 8v18M30 9v13", INK, 5),
                                  dots("-47 0 47 0", 6, GOLD, 3))))
def knight():
    yield path("M-4-54Q-14-96 26-94q26 4 28 32q-10-8-16-6q2 8-2 14q-10-18-26 0z", RED), box(2, -55, 18, 12, 4, GOLD, 3)
    yield sym("M0-52Q56-52 53 28l-14 6v-34q0-17-20-17H0", STEEL), line("M0-50v30", STEEL.deep, 3), shine(-24, -36)


@hat(13)
def pharaoh():
    yield inside(sym("M0-58Q34-58 44-38L70 20 56 44H38V-2q0-15-18-15H0", GOLD),
                 [box(0, y, 150, 7, 0, NAVY.mid, 0) for y in range(-46, 44, 15)])
    yield limb("M-36-19q36-9 72 0", GOLD, 7), limb("M0-24q-7-10 0-20", MINT, 6, 3), ellipse(0, -50, 9, 11, MINT, 3)
    yield dots("-3 -52 3 -52", 1.7)


@hat(14)
def cowgirl():
    yield inside(sym("M0-72q22-16 28 0l7 42H0", TAN), box(0, -42, 80, 11, 0, RED, 3))
    yield sym("M0-34Q46-32 66-54q14 34-66 36", BROWN), star(0, -53, 11, GOLD, 2.5)


@hat(15)
def viking():
    yield mirror(path("M48 30l-7 16h20l-5-16z", ORANGE, 3), [ellipse(51, y, 9, 8, ORANGE, 3) for y in (24, 12, 0, -12)])
    yield mirror(path("M36-26Q78-34 62-84Q56-54 28-50z", CREAM))
    yield inside(path(DOME, STEEL), box(0, -40, 13, 50, 0, COPPER, 3))
    yield brim(COPPER), dots("-32 -24 -16 -26 0 -27 16 -26 32 -24", 2.2, YELLOW), shine(-22, -44, 6)


@hat(16, Moving("fly", 42, -84, (mirror(ellipse(7, -9, 5, 9, ICE, 2.5, rot=35)), ellipse(0, 1, 10, 9, BLACK, 3),
                                 dots("-4 0 4 0", 4, SNOW, 1.5), dots("-3 0 3 0", 1.5))))
def banana_peel():
    yield box(-3, -84, 9, 14, 3, COCOA, 3), mirror(path("M-4-60Q30-62 44-38q8 12 20 12Q44-6 28-28q-8-10-32-12z", GOLD))
    yield path("M-9-80h12Q22-50 14-32q-4 10-14 16Q-26-34-9-80z", YELLOW), dots("3 -50 -4 -38 34 -36 -36 -34", 2, BROWN)


@hat(17)
def unicorn():
    yield mirror(path("M22-36q4-24 20-28q8 16-2 38z", WHITE), path("M30-38q3-11 9-15q2 8-2 18z", PINK, 0))
    yield [circle(x, y, 12, c, 3)
           for (x, y), c in zip(((52, 14), (51, -4), (43, -21), (28, -33), (10, -37), (-12, -34)), reversed(RAINBOW))]
    yield inside(poly("-13 -40 0 -106 13 -40", GOLD), line("M-14-48l28-8M-14-64l28-8M-14-80l28-8", INK, 2.5))
    yield sparkle(22, -90, 1, SNOW)


@hat(18)
def game_controller():
    yield headband(RED), sym("M0-74h26q16 0 20 30q-2 18-16 6l-8-6H0", LILAC), line("M-32-59h14m-7-7v14", INK, 5)
    yield circle(21, -56, 4.5, RED, 2), circle(31, -62, 4.5, BLUE, 2), line("M-4-58h8")
    yield poly("-6 -116 6 -116 6 -100 16 -100 0 -82 -16 -100 -6 -100", GREEN, 3)


@hat(19)
def full_signal():
    yield limb("M0-40v-24", STEEL, 4, 3), box(0, -40, 26, 10, 5, SLATE, 3), circle(0, -68, 7, RED, 3)
    yield limb("M-16-84q16-14 32 0M-28-97q28-24 56 0", BLUE, 5, 3)
    yield mirror(path("M0-7h44v5h-12v6h-5v5h-17v-5h-5v-6h-5z", INK, 1))
    yield [box(x + d, y, 4, 4, 0, SNOW, 0) for x in (-24, 12) for d, y in ((0, -2), (4, 2), (8, -2))]


@hat(20)
def frog_hat():
    yield merge(path("M-40-28q0-36 40-36t40 36z", GREEN.mid), dots("-24 -64 24 -64", 14, GREEN.mid))
    yield eye(-24, -64, "wide", 1.1), eye(24, -64, "wide", 1.1)
    yield line("M-12-49q12 10 24 0"), mirror(ellipse(27, -44, 6, 3.5, BLUSH, 0, 0.7))
    yield path("M-42-34q42 6 84 0l16 20q-58-10-116 0z", GREEN)


@hat(21, Moving("toast", 0, -88, (path("M-19 18v-22q-9-16 19-16t19 16v22z", TAN, 3.5), face(0, -7, "happy", 0.5)),
                behind=True))
def toaster():
    yield box(44, -62, 16, 8, 3, RED, 3), path("M-39-34v-30q0-18 18-18h42q18 0 18 18v30z", STEEL)
    yield box(0, -34, 86, 11, 5, RED)
    yield circle(18, -54, 7, RED, 3), line("M-26-54h22M-26-47h22", STEEL.deep), shine(-22, -70, 7, -20)


@hat(22)
def flying_saucer():
    yield poly("-18 -56 18 -56 38 -26 -38 -26", YELLOW, 0, 0.65), circle(0, -82, 25, ICE)
    yield line("M-6-90l-4-8M6-90l4-8", FOREST, 2.5)
    yield ellipse(0, -80, 15, 13, LIME, 3), face(0, -84, "cute", 0.45)
    yield path("M-56-60q10-14 30-14q26 8 52 0q20 0 30 14q-56 24-112 0z", VIOLET)
    yield dots("-34 -62 -12 -58 12 -58 34 -62", 4, GOLD, 2)


@hat(23)
def toadstool():
    yield ellipse(0, -24, 56, 8, CREAM)
    yield inside(path("M-64-28q6-56 64-56t64 56q-64 8-128 0z", RED), dots("-34 -48 6 -68 42 -44", 11, SNOW),
                 dots("2 -39 -26 -76 38 -70", 6, SNOW))


@hat(24, Moving("wings", 0, -66, mirror(ellipse(26, -4, 14, 7, GOLD, 3, rot=-30)), behind=True))
def nest():
    yield line("M0-88l-4-8M2-88l5-9"), circle(0, -68, 22, YELLOW), face(0, -73, "smile", 0.65, "beak")
    yield ellipse(31, -55, 9, 12, ICE, 3, rot=20)
    yield limb("M-40-46l-15-8M40-42l17-5", BROWN, 2, 2.5)
    yield inside(path("M-46-52q46 8 92 0q0 28-46 28t-46-28z", BROWN),
                 line("M-40-44l30 10M-20-48l34 14M10-46l26 8M-30-32l30-12M10-30l30-16", TAN, 2.5))


@hat(25)
def daisy_wreath():
    yield mirror(leaf(44, -18, 0.9, GREEN, 80), leaf(28, -34, 0.9, GREEN, 35), leaf(8, -38, 0.8, GREEN, 10))
    yield [flower(x, y, 1.25, c)
           for x, y, c in ((-42, -17, WHITE), (42, -17, WHITE), (-23, -29, ROSE), (23, -29, ROSE), (0, -33, WHITE))]
    yield at(38, -78, ellipse(2, -11, 5, 8, ICE, 2.5),
             inside(ellipse(0, 0, 13, 9, GOLD, 3), line("M0-9v18M7-9v18", INK, 3.5)), circle(-7, -1, 1.7, INK, 0),
             rot=-12)


@hat(26)
def shark_fin():
    yield path("M-30-34Q-22-90 34-98q-12 16-10 26l-7 3 7 5q0 16 8 30z", Gradient("#a9c4ea", "#6481bd"))
    yield shine(-5, -68, 9, -55)
    yield path("M-44-22q-8-12 0-20q4 8 14 2q8 8 16 0q8 8 16 0q8 8 16 0q12 6 24-4q10 10 2 22q-44-8-88 0z", BLUE, 3.5)
    yield drop(-46, -58, 0.7, rot=-30)


@hat(27)
def pumpkin_lid():
    yield limb("M0-60q-2-20 12-22", FOREST, 9), line("M10-68q22-14 24 0q-2 8-8 2q2-14 20-10", FOREST, 3)
    yield leaf(-4, -62, 1, GREEN, -70)
    yield inside(path("M-52-20q-2-46 52-42q54-4 52 42l-13-8-13 10-13-11-13 10-13-10-13 11-13-10z", ORANGE),
                 mirror(line("M6-62q12 14 9 40M20-62q20 10 18 40", ORANGE.deep, 2.5)))


@hat(28)
def teachers_pet():
    yield sym("M0-52L60-28l-4 10L0-36", NAVY), mirror(path("M0-52Q24-66 58-42l-2 12Q24-48 0-42z", CREAM, 3))
    yield line("M0-88l2-12", INK, 4), leaf(2, -93, 0.7, GREEN, 65), sym("M0-88C28-102 28-50 6-55L0-56", RED)
    yield shine(-10, -81, 5)


@hat(29)
def mortarboard():
    yield path("M-34-54h68v28q-34-8-68 0z", BLACK), poly("0 -80 66 -60 0 -42 -66 -60", BLACK)
    yield limb("M0-61l50 6v20", GOLD, 2.5, 2)
    yield circle(0, -61, 5, GOLD, 2.5), path("M46-36h8l5 22h-18z", GOLD, 3)


@hat(30, Moving("duck", 0, -54,
                (path("M-28-26l-14 2q4 10 16 6z", ORANGE, 3),
                 merge(path("M-24-4q0-14 20-12q22 4 34-10q8 34-28 34q-26 0-26-12z", YELLOW.mid),
                       circle(-13, -27, 16, YELLOW.mid), w=3.5),
                                 eye(-17, -30, s=0.8), line("M2-8q10 6 18-4", GOLD.deep)), behind=True))
def bubble_bath():
    return (puff(0, -36, 44, 13, ICE, 3.5, n=11), circle(50, -66, 8, ICE, 2.5, 0.9),
            circle(-52, -56, 6, ICE, 2.5, 0.9), circle(40, -90, 5, ICE, 2.5, 0.9),
            dots("-20 -36 16 -32 26 -40", 3.5, SNOW, 1.5))


@hat(31)
def traffic_cone():
    return at(4, -34, inside(path("M-30 0l23-74q7-6 14 0l23 74z", ORANGE), box(0, -24, 70, 13, 0, SNOW, 0),
                             box(0, -50, 70, 10, 0, SNOW, 0)), box(0, 1, 88, 12, 5, ORANGE), rot=8)


def mirror_ball():
    tiles = [box(x, y, 11, 11, 1, (SNOW, LILAC.dark, ICE.dark, PINK.light, STEEL.mid)[(x * 2 + y * 3) // 12 % 5], 0)
             for x in range(-24, 25, 12) for y in range(-24, 25, 12)]
    return inside(circle(0, 0, 29, SLATE), tiles), sparkle(20, -20, 1.3, SNOW)


@hat(32, Moving("ball", 0, -80, mirror_ball()))
def disco():
    return limb("M0-42v-12", STEEL, 5, 3), headband(GOLD), sparkle(-46, -92, 1.1, PINK), sparkle(48, -62, 1.1, BLUE)


@hat(33)
def empress():
    yield sym("M0-92Q56-112 40-36H0", WINE), mirror(limb("M2-92Q54-108 39-40", GOLD, 5, 3))
    yield limb("M0-94v50", GOLD, 8, 3)
    yield sym("M0-70l13 16 12-12 7 12 14-10-5 30H0", GOLD, 3.5), gem(0, -50, 0.36, fill=BLUE)
    yield mirror(circle(25, -48, 4, RED, 2), dots("18 -97 34 -94 44 -80", 4, SNOW, 2))
    yield box(0, -30, 94, 17, 8, WHITE), [drop(x, -30, 0.3, INK) for x in range(-32, 33, 16)]
    yield circle(0, -98, 6, GOLD, 3), star(0, -113, 11, GOLD)
