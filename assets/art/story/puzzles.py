"""The puzzle pictures. Every corner has something in it, so that each piece is worth uncovering."""

from heroine import hats
from heroine.figure import tumblett
from kit import *
from motifs.scenery import bunting, confetti, lollipop, soft_cloud, starfield, sunburst
from motifs.treasure import capsule, clock, gift
from story.cast import bunny, chick, teddy
from worlds import arcade, internet, museum, nature, school
from worlds.theme import small_machine

SIZE = 480


def puzzle(world, number=1):
    return picture(f"Puzzles/world_{world:03}_puzzle_{number:02}", SIZE, SIZE, origin=(0, 0))


def ground(fill):
    return rect(0, 0, SIZE, SIZE, 0, fill, 0)


@puzzle(1)
def coronation():
    """Two chicks fly the crown in while the toys cheer."""
    yield ground(Gradient("#c9a8ff", "#ffc9e3")), sunburst(240, 190, 420, o=0.22), bunting(-10, 240, 6, 6, w=3)
    yield bunting(240, 490, 6, 6, w=3), confetti(34, 10, 60, 470, 360)
    yield rect(-5, 410, 490, 80, 0, VIOLET), lollipop(46, 300, 1.3, MINT), lollipop(434, 300, 1.3, ORANGE)
    yield limb("M46 254v160M434 254v160", CREAM, 8)
    yield [capsule(240 + (i - row / 2) * 66, 322 + row * 58, 0.92, RAINBOW[(i + row * 2) % 6], i * 30 - 20)
           for row in (1, 2) for i in range(row + 1)]
    yield tumblett(240, 208, "happy", 1.35, spread=(16, 16), hat=(), holding=capsule(0, 6, 0.8, GOLD))
    yield line("M150 104q30 24 66 14M330 104q-30 24-66 14", RED, 4), crown(240, 120, 1.7)
    yield chick(128, 100, s=0.7, rot=12), chick(352, 100, "wink", 0.7, -12)
    yield teddy(70, 398, "star", 1.25, -6), bunny(410, 402, "love", 1.2, 6)


@puzzle(1, 2)
def setting_off():
    """She leaves the arcade by balloon, waved off by her friends."""
    yield ground(SKY), star(60, 60, 52, YELLOW, 3, n=12, inner=0.78), face(60, 58, "happy", 0.9)
    yield soft_cloud(190, 70, 0.8), soft_cloud(430, 240, 1), soft_cloud(70, 180, 0.9)
    yield rect(-5, 380, 490, 110, 0, BLUE), line("M330 430q10-10 20 0t20 0M410 458q10-10 20 0t20 0", SNOW, 4)
    yield at(412, 358, museum.temple_island(), s=0.27)
    yield path("M-10 370q160-40 290 30q30 30 20 90H-10z", ROSE), small_machine(arcade.WORLD, 72, 404, 0.9, arcade.EGGS)
    for x, y, colour in ((268, 78, RED), (392, 88, BLUE), (330, 54, GOLD)):
        yield line(f"M{x} {y}L318 190", INK, 2.5), ellipse(x, y, 36, 43, colour), shine(x - 13, y - 20)
    suitcase = (limb("M-12 20v-10h24v10", COCOA, 3, 3), box(0, 38, 70, 44, 8, BROWN), star(-14, 38, 10, YELLOW, 2),
                heart(16, 40, 0.7, PINK))
    yield tumblett(314, 208, "wink", 1.05, 10, (85, -6), holding=at(8, 8, suitcase))
    yield teddy(172, 408, "cry", 0.95), bunny(246, 428, "happy", 0.8, 8), chick(62, 444, "sad", 0.65)


@puzzle(2)
def night_at_the_gallery():
    """By her torch, every exhibit turns out to be on the move."""
    yield museum.striped_wall(SIZE, SIZE), rect(-5, 370, 490, 120, 0, COCOA)
    yield [line(f"M{x} 372l{(x - 240) // 3} 110", COCOA.deep, 3) for x in range(0, 481, 60)]
    yield inside(path("M26 150V70a44 44 0 0 1 88 0v80z", NAVY), circle(80, 70, 20, CREAM, 0),
                 starfield(5, 34, 40, 108, 140, YELLOW.light)), line("M70 26v124M26 100h88", INK, 4)
    yield turn(-9, museum.painting(222, 82, 110, 84, SKY, at(0, 0, museum.WATCHFUL_EYE, s=3)), x=222, y=82)
    yield museum.painting(392, 96, 92, 112, LILAC), teddy(366, 126, "wink", 0.95, -24, PINK)
    yield poly("136 290 480 170 480 470", YELLOW.light, 0, 0.4), museum.plinth(236, 290)
    yield line("M196 262q-8-12 0-24M184 268q-12-18 0-36", SNOW, 3)
    yield at(270, 252, limb("M-8-6l-12 18M8-6l16 10", CREAM, 4, 2.5), museum.vase(), face(0, -20, "happy", 0.45),
             s=1.4, rot=18)
    ribs = [limb(f"M{x}-24q-6 16 0 30", CREAM, 4, 2.5) for x in (-8, 8, 24)]
    yield at(392, 376, limb("M-4 0l-16 26 6 22h-12M26 0l14 22-4 26h-12", CREAM, 6, 3), ribs,
             limb("M-34-56q4 32 36 30q50 0 66-40", CREAM, 7, 3), at(-40, -42, flip(museum.skull()), s=1.3), s=1.1)
    yield tumblett(84, 262, "surprised", 1, -8, (10, 62))
    yield at(160, 296, box(-12, 0, 36, 15, 4, RED, 3), poly("4 -8 18 -15 18 15 4 8", GOLD, 3))
    yield [(line(f"M{x - 52} 434h16m-22 12h20", SNOW, 3), at(x, 440, egg, s=0.66), face(x, 438, "smile", 0.55))
           for x, egg in ((84, museum.EGGS[0]), (214, museum.EGGS[3]))]


@puzzle(3)
def new_millennium():
    """Midnight has struck, the computer still works, and the dreaded bug only came to dance."""
    yield ground(internet.CYBERSPACE), internet.grid_floor(SIZE, 350, SIZE), confetti(40, 0, 0, 480, 340)
    yield [around(12, line("M0-20v-22", c, 5), circle(0, -52, 3.5, SNOW, 0), x=x, y=y)
           for x, y, c in ((62, 66, GOLD),
                           (420, 60, PINK))], at(240, 48, line("M0-50v30", INK, 4), hats.mirror_ball(), s=1.1)
    yield box(240, 330, 70, 50, 4, SAND), box(240, 232, 210, 170, 22, SAND, 5), box(240, 226, 174, 130, 14, BLUE)
    yield letters(240, 192, "2000", 32, YELLOW.mid, 3, 1.4), face(240, 240, "laugh", 1.6)
    yield at(160, 178, hats.party_cone(), s=0.8, rot=-14), poly("150 350 330 350 352 392 128 392", CREAM)
    yield [box(x, y, 15, 9, 2, SAND.dark, 0) for x in range(164, 320, 22) for y in (363, 379)]
    yield tumblett(414, 226, "happy", 0.85, 12, (60, 70), hats.party_cone()), clock(56, 196, 1.3, PINK)
    yield at(76, 384, mirror(limb("M24-6l22-18M28 12l22 2M22 28l14 20", BLACK, 3, 2.5),
                             line("M8-46q4-20 18-20", INK, 4), circle(27, -66, 5, GOLD, 3)),
             inside(ellipse(0, 10, 33, 34, GREEN), line("M0-20v70"), dots("-16 14 16 14 -10 32 10 32", 5, FOREST)),
             ellipse(0, -28, 28, 22, LIME), face(0, -30, "cool", 0.85), rot=-10)
    yield at(400, 410, internet.EGGS[3], rot=18), gift(300, 440, 0.95), at(190, 440, internet.EGGS[1], s=0.75, rot=-14)


@puzzle(4)
def the_old_tree():
    """The last leaves fall from the old tree as her seedling wakes and a chick takes wing."""
    yield ground(Gradient("#ffc98f", "#fff6c9")), sunburst(400, 250, 520, o=0.25), circle(400, 250, 54, YELLOW, 0)
    yield nature.mountains(370, SIZE), nature.meadow(360, SIZE, SIZE)
    yield merge(path("M60 420q44-50 36-250h100q-8 200 40 250q-90 22-176 0z", BROWN.mid),
                limb("M180 280q40 10 66-4M110 190L50 130M184 190q60-20 110-56", BROWN,
                     20)), line("M112 340q4 30-8 56M180 350q0 26 12 46", BROWN.deep)
    yield puff(130, 84, 138, 80, ORANGE, 5, n=12), dots("50 70 120 40 200 80 110 116 180 36", 9, GOLD)
    yield ellipse(146, 246, 42, 36, TAN, 0), face(146, 240, "calm", 1.3), drop(170, 264, 0.7)
    yield at(262, 302, limb("M-14-16q14-26 28 0", BLUE, 4, 3), limb("M16 8l24-14", BLUE, 7),
             box(0, 2, 44, 38, 8, BLUE), rot=28), drop(304, 332, 0.6), drop(320, 326, 0.5)
    yield chick(284, 104, "cry", 0.55), path("M250 118h70q-4 24-35 24t-35-24z", TAN)
    yield line("M326 96q30-6 50-24", SNOW, 3), chick(414, 56, "happy", 0.62, 20)
    yield [leaf(x, y, 1.1, c, x * 2)
           for x, y, c in ((36, 230, ORANGE), (54, 310, GOLD), (262, 214, RED), (30, 440, ORANGE), (130, 462, RED),
                           (196, 444, GOLD))]
    yield ellipse(304, 430, 40, 13, COCOA), limb("M304 428v-30", GREEN, 7), leaf(300, 372, 1.2, GREEN, -50)
    yield leaf(308, 372, 1.2, GREEN, 50), circle(304, 388, 23, LIME), face(304, 386, "cute", 0.65)
    yield tumblett(416, 336, "love", 0.8, -10, (14, 14), hats.daisy_wreath(), flower(0, 0, 2))
    yield flower(440, 452, 1.3, WHITE)


@puzzle(5)
def same_old_class():
    """The photograph on the wall shows the teacher throwing the very same paper plane."""
    yield ground(Gradient("#d5f0ff", "#a9d5f5")), rect(-5, 340, 490, 150, 0, TAN), bunting(-10, 490, 2, 12, 14, 3)
    yield box(150, 150, 260, 150, 8, BROWN), box(150, 150, 238, 128, 4, FOREST, 3)
    yield letters(116, 116, "1+1=2", 22, SNOW, 2), line("M48 190l30-44 30 44z", SNOW, 2.5)
    yield museum.painting(390, 132, 116, 104, SAND, tumblett(-22, 4, "wink", 0.5, -8, (0, 70), hats.hairbow()),
                          school.paper_plane(32, -22, 0.8))
    yield tumblett(212, 212, "surprised", 1, 6, (50, 10), (hats.mortarboard(), glasses(0, 2)))
    yield line("M392 290Q380 220 330 226", SNOW, 4), school.paper_plane(300, 224, 1.3, 200)
    yield school.books(50, 326), at(50, 268, school.APPLE, s=1.5)
    for x, pupil in ((84, teddy(84, 396, "sleepy", 1.05, -10)), (240, chick(240, 396, "laugh", 1.05)),
                     (400, bunny(400, 386, "wink", 1.15, 8))):
        yield pupil, box(x, 466, 112, 50, 4, BROWN), box(x, 436, 136, 18, 7, ORANGE), star(x, 463, 10, YELLOW, 2.5)
