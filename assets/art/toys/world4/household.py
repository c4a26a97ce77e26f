"""Mothers of every shape, and the things they keep about the house."""

from kit import *

from .keepsakes import blossom, chick, curler, pearls


@toy(4000)
def frilly_mama():
    yield path("M10 48Q50 58 56 22Q42 38 14 28z", GREEN), feet(52, GREEN, 14)
    yield inside(ellipse(0, 32, 22, 22, GREEN), ellipse(0, 38, 13, 15, YELLOW, 0))
    yield inside(puff(0, -16, 44, 33, ORANGE, n=12), puff(0, -16, 33, 25, YELLOW, 0, n=12),
                 around(12, line("M0-20v-34", RED.dark, 2.2), y=-16))
    yield mirror(path("M3-32Q2-60 14-54q7 6 4 24z", RED, 3.5))
    yield path("M-23-14q0-24 23-24t23 24q8 24-23 24t-23-24z", GREEN), shine(-12, -29, 5)
    yield face(0, -17, "lady", 0.8, "none"), dots("-4 -7 4 -7", 1.4), at(0, -9, MOUTHS["fangs"])
    yield pearls(0, 13, 15, 6), mirror(limb("M21 28l-7 6", GREEN, 5, 2.6))


@toy(4001)
def mother_hen():
    yield (ellipse(*polar(22, a, 18, 2), 9, 18, CREAM, rot=a) for a in (15, 45, 75))
    yield merge(dots("-28 -44 -18 -50 -7 -45", 7.5, RED.mid))
    yield path("M-42-14q0-29 24-29t24 33q34-2 34 26q0 30-42 30t-40-60z", CREAM)
    yield ellipse(-18, -5, 4.5, 7, RED, 2.6), face(-18, -22, "lady", 0.8, "beak")
    yield path("M0 10q14-6 30 0q0 8-7 9q-1 8-10 7q-14 0-13-16z", SAND, 3)
    yield chick(-36, 42, 1), chick(-4, 44, 0.9, mood="happy"), ellipse(26, 43, 10, 13, PEACH, 3.5, rot=14)


@toy(4002)
def kangamum():
    yield path("M14 48Q56 60 57 18Q44 38 18 30z", COPPER)
    yield mirror(inside(ellipse(17, -43, 7, 15, COPPER, 3.5, rot=28), ellipse(17, -42, 3, 9, ROSE, 0, rot=28)))
    yield feet(52, COPPER, 22, 15), path("M-12-8C-44 40-26 52 0 52S44 40 12-8z", COPPER)
    yield ellipse(0, -21, 22, 19, COPPER), ellipse(0, -12, 11, 8, CREAM, 0), face(0, -24, "lady", 0.75, "none")
    yield ellipse(0, -16, 4, 3, INK, 0), line("M-4-10q4 3 8 0", INK, 2)
    yield mirror(ellipse(9, 11, 3.5, 8, TAN, 2.6, rot=25)), circle(0, 24, 11, TAN, 3), face(0, 22, "smile", 0.42)
    yield path("M-20 29q20 8 40 0q0 20-20 20t-20-20z", CREAM, 3), heart(0, 40, 0.45, PINK)
    yield mirror(limb("M18 6q10 4 6 14", COPPER, 5, 3))


@toy(4003)
def mummy_dearest():
    yield limb("M20 34q22 0 18 12t16 6", SAND, 5, 3), limb("M-18 12l-24-6M18 12l24-8", CREAM, 10)
    yield mirror(box(11, 46, 15, 22, 7, CREAM))
    yield inside(box(0, 22, 42, 42, 14, CREAM), line("M-22 12l44 8-44 8 44 7-44 5", TAN.dark, 2.2))
    yield inside(circle(0, -21, 29, CREAM), line("M-30-36l58-6M-28-46l58 14M-30-6l60 8M-20 6l50-12", TAN.dark, 2.2),
                 box(0, -20, 64, 20, 0, LILAC, 2.4, rot=-4))
    yield face(0, -20, "lady", 0.85, "none"), pearls(0, 9)
    yield curler(-21, -45, PINK, -35), curler(0, -52, MINT), curler(21, -45, PINK, 35)
    yield line("M-50 20q6-24 12 0"), path("M-54 18h20l3 17h-26z", RED, 3)


@toy(4004)
def moms_slipper():
    sole = "M0-54C34-54 28-8 20 14C26 62-26 62-20 14C-28-8-34-54 0-54z"
    yield limb("M-52 8l12-12M-8 54l8-8M-54-16l16-16", ICE, 2.5, 2)
    yield at(3, 0, at(4, 2, path(sole, BLUE)), path(sole, ROSE), heart(0, 31, 0.9, PINK),
             path("M-27 0C-36-70 36-70 27 0z", PINK), puff(0, 2, 25, 6, WHITE, 3, n=12),
             shine(-12, -42, 6), face(0, -23, "angry", 0.8, "smirk"), rot=42)


@toy(4005)
def momtryoshka():
    def doll(x, y, s, fill, scarf, mood):
        body = sym("M0-54C26-54 28-28 24-12C42 16 34 42 24 52H0", fill)
        return at(x, y, inside(body, path("M-40-60h80v46q-40 26-80 0z", scarf, 3), ellipse(0, 28, 19, 19, CREAM, 3)),
                  inside(circle(0, -27, 18, PEACH, 3), mirror(ellipse(13, -43, 15, 11, BROWN, 2, rot=25))),
                  face(0, -25, mood, 0.6), bow(0, -2, 0.7, scarf), blossom(0, 28, 1.2, fill), s=s)

    mother = doll(0, 0, 0.9, VIOLET, PINK, "lady")
    yield at(-27, -8, clip(rect(-50, -60, 100, 66, 0, INK, 0), mother), box(0, 6, 60, 7, 3, GOLD, 3), s=0.9, rot=-16)
    yield doll(24, 8, 0.66, MINT, ORANGE, "happy")
    yield at(22, 8, clip(rect(-50, 18, 100, 42, 0, INK, 0), mother), box(0, 18, 66, 7, 3, GOLD, 3))
    yield doll(-32, 36, 0.38, BLUE, GOLD, "smile"), heart(26, -45, 0.8, PINK)


@toy(4006)
def memory_board():
    yield (limb(f"M{x} 30v20", GOLD, 4, 2.6) for x in range(-30, 31, 12))
    yield curler(-22, -44, PINK, -8), curler(0, -46, BLUE), curler(22, -44, PINK, 8)
    yield box(0, 0, 98, 78, 9, FOREST), mirror(line("M24-14h9l7-10M24 2h16M14 20v9h22", GOLD, 2.6))
    yield mirror(dots("40 -26 41 2 38 29", 3.6, GOLD, 2))
    yield (line(f"M-31 {y}h62", STEEL.light, 3.5) for y in (-22, -6, 10))
    yield box(0, -6, 52, 46, 7, STEEL), face(0, -9, "lady", 0.8), pearls(0, 20, 16, 7)


@toy(4007)
def mothership():
    yield path("M-16 10h32l18 44q-34 8-68 0z", YELLOW, 3), chick(0, 41, 0.75, LIME, "surprised")
    yield mirror(limb("M12-40l9-11", LIME, 2.5, 2.4), circle(22, -52, 4.5, PINK, 2.6))
    yield path("M-28-6C-32-58 32-58 28-6z", ICE), ellipse(0, -20, 20, 16, LIME, 3), face(0, -22, "lady", 0.62)
    yield curler(0, -36), ellipse(0, 5, 56, 16, VIOLET), dots("-40 4 -21 9 0 11 21 9 40 4", 4.6, YELLOW, 2.2)
    yield shine(-24, -3, 9, -8)


@toy(4008)
def multitaskopus():
    yield mirror(limb("M18 4Q46 6 44-20M18 14q20 14 31 2M14 20q8 30 26 24M5 20q-2 32 12 32", VIOLET, 8))
    yield ellipse(0, -8, 30, 32, VIOLET), shine(-14, -27, 7), face(0, -4, "worried", 0.85), bow(0, -42, 1, PINK)
    yield limb("M-40-34q12 0 2 8", WHITE, 2, 2), path("M-56-37h19q0 16-10 16t-9-16z", WHITE, 3)
    yield line("M-47-42q-4-4 0-7t0-7", BLUE.dark, 2.4)
    yield at(45, -34, ellipse(0, -15, 3.5, 5, PEACH, 2.4), box(0, 1, 15, 24, 5, ICE, 3),
             box(0, -10, 16, 6, 2, PINK, 2.4))
    yield box(49, 12, 12, 19, 3, MINT, 3, rot=15), limb("M-48 22l-2-16", TAN, 3, 2.4), ellipse(-50, 2, 5, 7, TAN, 2.6)


@toy(4010)
def mother_of_pearl():
    yield inside(puff(0, -15, 44, 35, LILAC, n=11), (line("M0 24L%f %f" % polar(90, a, 0, 24), VIOLET.mid, 2, 0.5)
                                                   for a in (-58, -38, 38, 58)))
    yield face(0, -27, "lady", 0.95), ellipse(0, 23, 48, 14, PINK)
    yield circle(0, 13, 19, WHITE), shine(-8, 3, 5), face(0, 12, "happy", 0.55)
    yield inside(path("M-52 23q13 10 26 6q13 8 26 3q13 5 26-3q13 4 26-6Q46 54 0 54T-52 23z", LILAC),
                 mirror(line("M26 30l-9 24M0 32v22", VIOLET.mid, 2, 0.5)))


@toy(4011)
def moth_mother():
    yield mirror(path("M6 8Q46 4 42 34Q26 52 6 28z", SAND), path("M6-12Q40-34 57-12Q56 20 6 14z", TAN),
                 circle(40, -5, 8, CREAM, 2.4), circle(40, -5, 3.5, VIOLET, 0),
                 line("M5-36Q12-52 30-54M9-44l-4-7M14-49l-2-7M21-52v-6M10-44l8 1M15-49l7 3M22-52l6 4", INK, 2.4))
    yield inside(ellipse(0, 26, 12, 25, CREAM), line("M-12 24h24M-12 34h24M-12 43h24", TAN.dark, 3))
    yield puff(0, 3, 18, 9, WHITE, 3), puff(0, -19, 19, 18, LILAC, n=12), face(0, -21, "star", 0.68, "open")
    yield circle(0, 22, 10, YELLOW, 3), box(0, 34, 9, 7, 2, STEEL, 2.4), line("M-3 20l3 7 3-7", ORANGE.dark, 2)


@toy(4012)
def mama_bear():
    yield mirror(circle(24, -45, 11, BROWN), circle(24, -45, 5, PEACH, 0)), ellipse(0, 24, 37, 31, BROWN)
    yield ellipse(0, -23, 33, 27, BROWN), ellipse(0, -14, 12, 9, SAND, 0), face(0, -25, "calm", 0.95, "none", 15)
    yield ellipse(0, -18, 4.5, 3, INK, 0), line("M-5-12q5 4 10 0", INK, 2.4), blossom(22, -44, 0.9)
    yield mirror(circle(13, 9, 6, TAN, 3)), ellipse(0, 40, 14, 13, TAN, 3), ellipse(0, 21, 17, 14, TAN, 3)
    yield face(0, 19, "cute", 0.52), mirror(limb("M33 12q2 22-17 24", BROWN, 11, 3))
    yield mirror(circle(34, 46, 11, BROWN), circle(34, 47, 5, PEACH, 0))


@toy(4013)
def mother_goose():
    yield limb("M0 40v14h-10M18 40v14h-8", ORANGE, 4, 3)
    yield merge(limb("M-14-30q10 18-6 44", SNOW, 17), path("M-30 14q30-14 60-4l24-12q2 48-46 46q-40 0-38-30z", WHITE))
    yield path("M0 16q16-6 34-2q-4 20-20 18q-14-2-14-16z", LILAC, 3), path("M-32-36l-22 8q10 9 24 4z", ORANGE, 3)
    yield circle(-18, -32, 17, WHITE), path("M-27-47C4-70 26-26-6-16Q-4-40-27-47z", BLUE)
    yield limb("M-28-47Q-4-42-6-17", ICE, 4, 2.4)
    yield eye(-23, -34, "open", 0.85), ellipse(-17, -25, 4, 2.5, BLUSH, 0, 0.6)
    yield bow(-14, -12, 0.85, BLUE), at(-37, 18, box(0, 0, 24, 30, 3, RED, 3), star(0, 0, 7, GOLD, 2), rot=-14)


@toy(4014)
def helicopter_mom():
    yield limb("M-26 30v16M8 30v16M-46 42q2 6 10 6h58", STEEL, 4, 3), limb("M-10-40v18", STEEL, 6, 3)
    yield ellipse(-33, -42, 23, 5, BLUE, 3), ellipse(15, -42, 25, 5, BLUE, 3), circle(-10, -42, 6, GOLD, 3)
    yield inside(path("M-48 8q0-36 38-36q26 0 34 22l22-4v12l-20 10q-6 24-36 24t-38-28z", PINK),
                 ellipse(-22, -2, 32, 24, ICE, 3))
    yield at(47, -7, around(4, ellipse(0, -7, 3, 6, BLUE, 2.2)), circle(0, 0, 3, GOLD, 2), rot=30)
    yield face(-19, -1, "worried", 0.75), heart(15, 17, 0.55, WHITE)


@toy(4015)
def knit_wit():
    yield limb("M-42-48L14 10M36-50L-14 10", STEEL, 3.5, 2.6), dots("-42 -48 36 -50", 6, GOLD, 3)
    yield limb("M16 44q26 14 36 0t-8-10t10 20", PINK, 3, 2.4), circle(-4, -32, 13, WHITE)
    yield inside(circle(-4, 12, 39, PINK), [line(f"M-46 {y}q30-24 80-12", WINE.dark, 2.4) for y in (-14, -4, 6)],
                 [line(f"M-46 {y}q30 26 84 10", WINE.dark, 2.4) for y in (16, 25, 34)],
                 line("M6-28q22 14 24 60M18-26q16 14 18 40", WINE.dark, 2.4), ellipse(-4, 12, 27, 16, ROSE, 0))
    yield face(-4, 10, "happy", 0.95), glasses(-4, 10, 0.95)


@toy(4034)
def holy_roller():
    yield at(0, 12, limb("M-52 0h104", BROWN, 10), mirror(wing(14, -16, 0.85)), box(0, 0, 74, 38, 10, TAN),
             shine(-22, -10, 8, 0), face(0, -1, "calm", 0.9), rot=-22)
    yield halo(-14, -38, 1.1, rot=-22), cloud(28, 46, 0.7)


@toy(4042)
def lost_and_found():
    def sock(fill, stripe, mood):
        body = path("M-14 0h28v52q0 10-10 15l-18 9q-18 2-13-16l13-10z", fill)
        return (inside(body, box(0, 6, 40, 12, 0, WHITE, 2.4), box(0, 46, 40, 5, 0, stripe, 0),
                       circle(-25, 71, 13, stripe, 2.4), circle(15, 60, 10, stripe, 2.4)),
                face(0, 26, mood, 0.58, gap=11), box(0, -4, 7, 22, 3, TAN, 2.6))

    yield limb("M-56-44q56 18 112 0", WHITE, 2, 2.4)
    yield at(-25, -36, sock(RED, YELLOW, "happy"), s=1.1, rot=-2), at(27, -36, flip(sock(BLUE, PINK, "love")), s=1.05)
    yield heart(0, -49, 0.7, PINK)


@toy(4045)
def iron_will():
    yield cloud(-36, -26, 0.8), cloud(-22, -48, 0.5), limb("M44 6q14-8 8-24t2-22", SLATE, 3, 2.4)
    yield limb("M-8 0q2-26 24-26h14q10 0 8 28", NAVY, 10)
    yield path("M-54 38Q-40-4 10-4h30l8 42z", MINT), box(-3, 42, 106, 11, 5, STEEL)
    yield shine(-20, 10, 7), circle(14, -5, 5, RED, 2.6), face(10, 18, "angry", 0.9, "flat")


@toy(4046)
def baby_buggy():
    yield limb("M30 10l14-36h11", STEEL, 4, 3), limb("M-22 44l30-16M22 44l-30-16", STEEL, 3, 2.6)
    yield line("M8-24q0-14-4-16M18-22q4-12 10-14"), dots("3 -42 29 -37", 4, GOLD, 2.4)
    yield circle(11, -10, 18, LIME), face(12, -13, "cute", 0.55)
    yield inside(path("M-6 0v-46Q-50-44-50 0z", RED), dots("-18 -30 -35 -18 -17 -10", 5))
    yield inside(path("M-50 0h88q0 34-44 34t-44-34z", RED), dots("-32 16 -6 22 20 16", 5))
    yield box(-6, 1, 92, 9, 4, WHITE, 3)
    yield (at(x, 45, circle(0, 0, 12, WHITE), circle(0, 0, 4, GOLD, 2.4)) for x in (-27, 19))


@toy(4063)
def twinsicle():
    yield mirror(box(20, 40, 11, 34, 5, TAN, 3.5))
    yield inside(box(-20, -12, 40, 86, 19, PINK), path("M-42-60h44v30q-6 10-11 0q-6 14-12 0q-8 8-21 0z", CREAM, 2.4))
    yield inside(box(20, -12, 40, 86, 19, MINT), path("M42-60h-44v30q6 10 11 0q6 14 12 0q8 8 21 0z", COCOA, 2.4))
    yield face(-20, -4, "happy", 0.62, gap=12), face(20, -4, "wink", 0.62, gap=12), bow(-34, -49, 0.8, RED, -30)
    yield dots("-24 -43 -13 -41", 2, BLUE.dark), dots("14 -44 27 -41", 2, YELLOW.mid)


@toy(4066)
def moms_handbag():
    yield limb("M-20 0C-24-56 24-56 20 0", GOLD, 5, 3)
    yield at(-32, -6, limb("M0-20v-14q0-9-8-8t-5 8", BROWN, 3.5, 2.6), path("M-9-22h18l-6 34h-6z", BLUE, 3), rot=-14)
    yield limb("M32 0q2-22 14-30", YELLOW, 9, 3), box(6, -12, 11, 18, 2, GOLD, 2.6), path("M2-21v-9l8-5v14z", RED, 2.6)
    yield path("M-38-4h76q16 36 12 48q-2 10-14 10h-72q-12 0-14-10q-4-12 12-48z", WINE)
    yield box(0, -3, 82, 9, 4, GOLD, 3), dots("-4 -9 4 -9", 4, GOLD, 2.4), shine(-32, 14, 7, -65)
    yield ellipse(0, 28, 32, 19, ROSE, 3), face(0, 25, "lady", 0.85)


@toy(4076)
def cutie_pie():
    yield limb("M-22-34q-7-7 0-12t0-9M22-34q-7-7 0-12t0-9", WHITE, 3, 2.2)
    yield path("M-50 10h100l-12 36h-76z", BLUE)
    yield inside(path("M-48 8C-40-38 40-38 48 8z", RED),
                 mirror(limb("M-44-18l40 34M-24-32l54 46M2-34l50 42", TAN, 5, 2)))
    yield merge(dots([(x, 9) for x in range(-48, 49, 12)], 7, TAN.mid), w=3.5), face(0, 28, "cute", 0.8)
    yield puff(0, -28, 10, 5, WHITE, 3, n=7), circle(0, -39, 6, RED, 3)


@toy(4086)
def grannys_rocker():
    yield limb("M-24 24l-4 26M26 24l4 26", BROWN, 6, 3), limb("M-54 36Q0 72 54 36", BROWN, 6)
    yield turn(-8, mirror(limb("M28 24v-72", BROWN, 6, 3), circle(28, -50, 5, GOLD, 3)),
               path("M-26-42q26-18 52 0v52h-52z", TAN), box(0, -14, 44, 44, 14, ROSE, 3),
               face(0, -17, "cool", 0.8, "grin"), puff(0, -38, 16, 5, WHITE, 3), circle(0, -49, 6, WHITE, 3),
               box(0, 20, 72, 13, 6, PINK),
               mirror(limb("M29-2h11l-4 16", BROWN, 4, 3)),
               inside(path("M-20 13h34v26l-6-3-5 4-6-4-6 4-5-4-6 3z", MINT, 3), line("M-20 21h34M-20 29h34", SNOW, 3)))
    yield note(48, -34, 0.9), note(-50, -18, 0.75, PINK)


@toy(4090)
def sew_loved():
    yield limb("M-32 10v22", STEEL, 2.5, 2.2), line("M18-46Q-20-58-34-30", RED.dark, 2.4)
    yield box(20, -43, 15, 18, 2, RED, 3), box(20, -53, 21, 5, 2, TAN, 2.4), box(49, -14, 12, 36, 6, GOLD)
    yield path("M-46-22q0-12 12-12h64q14 0 14 14v62h-36v-36q0-8-8-8h-18v14h-28z", MINT)
    yield box(0, 47, 110, 16, 6, BROWN), shine(-34, -25, 6, -10), face(6, -20, "lady", 0.8)
    yield path("M-54 33h52l-4 10-14 13-36-4z", PINK, 3), line("M-47 42h5m4 0h5m4 0h5m4 0h5", SNOW, 2.4)
    yield heart(26, 18, 0.95), circle(-32, -3, 4, GOLD, 2.4)
