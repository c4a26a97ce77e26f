"""The sound effects. Those with a pitch keep to the notes of C major, so that they sound well together."""

import numpy as np

import instruments as play
from score import Loop
from synth import glide, hertz, mix, noise, reverb, shape, struck, tone, wobble


def run(instrument, notes, gap, held=0.1):
    """Notes one after another, or all at once with no gap."""
    return mix(*((i * gap, instrument(hertz(note), held)) for i, note in enumerate(notes.split())))


def in_room(sound, wet=0.5):
    return mix((0, sound), (0, wet * reverb(sound, 0.9)))


def slide(seconds, *frequencies, decay=np.inf):
    return shape(tone(glide(seconds, *frequencies), (1, 0.15, 0.05)), 0.005, seconds / 3, decay)


def puff(seconds, low, high, seed=0):
    return shape(noise(seconds, low, high, seed), 0.002, decay=seconds / 5)


def whoosh(seconds, low, high):
    return shape(noise(seconds, low, high), seconds / 2, seconds / 2)


def clink(frequency, ring=0.06):
    return struck(frequency, [(1, 1, ring), (1.51, 0.5, ring * 0.7), (2.76, 0.35, ring / 2), (4.2, 0.15, ring / 3)])


def glitter(notes="C7 G6 E7 A6 D7 G7", gap=0.055):
    return run(lambda frequency, _: struck(frequency, [(1, 1, 0.09), (2, 0.1, 0.04)]), notes, gap)


def crackle(count, gap):
    return mix(*((gap * i ** 1.15, puff(0.04, 1200, 5000, i) * 0.85 ** i) for i in range(count)))


def ratchet(count, gap, frequency):
    return mix(*((gap * i, play.wood_block(frequency * (1 + 0.04 * i + 0.15 * (i % 2)))) for i in range(count)))


def voice(seconds, pitches, mouth):
    """A small cartoon voice. `mouth` is the course of the vowel's first resonance: 400 is "oo", 1000 is "ah"."""
    pitch = glide(seconds, *pitches) * wobble(seconds, 7, 0.015)
    first = glide(seconds, *mouth)

    def resonance(frequency, centre, width):
        return 1 / (1 + ((frequency - centre) / width) ** 2)

    harmonics = [(resonance(n * pitch, first, 260) + 0.6 * resonance(n * pitch, first + 550, 220) +
                  0.25 * resonance(n * pitch, 3200, 400)) / n for n in range(1, 10)]
    return shape(tone(pitch, harmonics), 0.04, seconds / 3)


def squeak(seconds, *pitches):
    return shape(tone(glide(seconds, *pitches) * wobble(seconds, 45, 0.015), (1, 0.6, 0.45, 0.2)), 0.015, 0.04)


def fanfare(call, gap, chord, held):
    arrival = gap * len(call.split())
    return in_room(mix((0, run(play.brass, call, gap, gap * 0.8)), (arrival, 0.55 * run(play.brass, chord, 0, held)),
                       (arrival, 0.8 * play.low_drum()), (arrival + 0.1, 0.25 * glitter())))


def claw():
    return mix((0, play.low_drum()), (0, 0.4 * clink(620, 0.04)), (0.07, 0.25 * clink(830, 0.035)))


def egg_hatching():
    return in_room(mix((0, crackle(3, 0.045)), (0.13, slide(0.08, 300, 900)),
                       (0.18, 0.5 * run(play.bell, "C5 E5 G5 C6 E6", 0.06)), (0.48, 0.2 * glitter())))


def pinata_burst():
    return in_room(mix((0, play.kick()), (0, 1.2 * puff(0.25, 400, 3500)), (0.06, 0.6 * crackle(8, 0.035)),
                       (0.1, 0.3 * run(play.xylophone, "G6 E6 C6 D6 A5 G5 C6", 0.06))))


def chest_open():
    creak = squeak(0.28, 170, 210, 320) * wobble(0.28, 32, 0.8)
    return in_room(mix((0, play.wood_block(520)), (0.06, 0.2 * creak),
                       (0.3, run(play.harp, "G4 C5 D5 E5 G5 A5 C6", 0.04) / 2), (0.55, 0.2 * glitter())))


def propeller():
    blades = wobble(0.7, 24, 0.9)
    return (whoosh(0.7, 400, 1800) + 0.4 * slide(0.7, 160, 330, 220)) * blades


def fly_pop():
    buzz = shape(tone(glide(0.22, 210, 260, 380) * wobble(0.22, 28, 0.05), [1 / n for n in range(1, 12)]), 0.03)
    return mix((0, 0.3 * buzz), (0.22, slide(0.07, 900, 220)), (0.22, 0.5 * puff(0.08, 700, 3000)))


def toaster():
    spring = shape(tone(glide(0.3, 200, 420) * wobble(0.3, 22, 0.12)), decay=0.1)
    return mix((0, play.wood_block(420)), (0.02, 0.7 * spring), (0.14, 0.5 * play.bell(hertz("A6"))))


def beat_loop():
    loop = Loop("Am7 Am7 Dm7 Em7", bpm=96, swing=0.1)
    loop.melody(play.chip_blip, "A5 - E5 G5 - A5 -:2 | -:4 C6 A5 G5 E5 | F5 - D5 F5 - A5 -:2 | G5 - E5 D5 - E5 -:2", -5,
                echo=0.35)
    loop.accompany(play.ukulele, "x--x--..", "G3", -7)
    loop.accompany(play.chip_bass, "0--0.02.", "E2", -2, wet=0)
    loop.drum(play.kick, "x......ox.x.....", -2, wet=0)
    loop.drum(play.snare, ".x.x", -8)
    loop.drum(play.hi_hat, "xoxoxoxo", -18)
    return loop.mono()


def disco_loop():
    loop = Loop("Dm7 G7 Dm7 G7,A7", bpm=120)
    loop.melody(play.brass, "D5 - F5 A5 - C6:2 A5 | B5:3 G5:3 -:2 | D5 - F5 A5 - C6:2 D6 | B5 G5 - F5 E5 C#5 -:2", -3)
    loop.accompany(play.harpsichord, "..x..x.x..x..x..", "A3", -9)
    loop.accompany(play.plucked_bass, "03030303", "D2", -1, wet=0)
    loop.drum(play.kick, "xxxx", -3, wet=0)
    loop.drum(play.clap, ".x.x", -11)
    loop.drum(play.shaker, ".x.x.x.x", -15)
    return loop.mono()


# Name: (decibels below a full effect, recipe). What is heard often is quieter.
EFFECTS = {
    "ButtonTap": (9, lambda: slide(0.06, 620, 880, decay=0.018)),
    "OpenPopup": (5, lambda: mix((0, slide(0.11, 330, 660)), (0.07, 0.7 * play.marimba(hertz("G5"))))),
    "ClosePopup": (6, lambda: mix((0, slide(0.1, 620, 330)), (0.06, 0.6 * play.marimba(hertz("C4"))))),
    "ButtonMachine": (4, lambda: mix((0, play.wood_block(440)), (0, 0.6 * play.kick()),
                                     (0.03, 0.5 * run(play.chip_blip, "C5 G5", 0.05, 0.06)))),
    "Wooh_01": (3, lambda: voice(0.45, (390, 660, 520), (350, 700, 420))),
    "Wooh_02": (3, lambda: mix((0, voice(0.17, (440, 520), (350, 600))), (0.19, voice(0.33, (780, 660), (700, 450))))),
    "Wooh_03": (3, lambda: voice(0.55, (520, 780, 620, 390), (380, 800, 600, 380))),
    "Wooh_04": (3, lambda: mix((0, voice(0.16, (520, 440), (450, 1050))), (0.18, voice(0.3, (590, 880), (700, 500))))),
    "Claw": (3, claw),
    "EggFalling": (4, lambda: mix((0, 0.7 * slide(0.42, 1050, 700, 300)), (0.42, play.high_drum()))),
    "EggTimerDone": (2, lambda: in_room(run(play.bell, "G5 E6 G5 C6", 0.13))),
    "EggHatching": (0, egg_hatching),
    "CoinEarned": (11, lambda: mix((0, 0.6 * clink(hertz("G6"), 0.012)), (0.03, clink(hertz("C7"), 0.03)))),
    "GemReward": (2, lambda: in_room(run(play.music_box, "A5 D6 E6 A6 E6 A6", 0.075))),
    "BoostSpeedUp": (2, lambda: mix((0, 0.5 * whoosh(0.45, 900, 3500)),
                                    (0, run(play.chip_blip, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.045, 0.06)))),
    "BoostDoubleReward": (2, lambda: in_room(mix((0, slide(0.14, 260, 520)), (0.1, play.marimba(hertz("C5"))),
                                                 (0.24, slide(0.14, 390, 780)),
                                                 (0.34, run(play.marimba, "G5 C6", 0.01))))),
    "BoostGuaranteedToy": (2, lambda: in_room(mix((0, run(play.harp, "F4 A4 C5 E5 G5", 0.05)),
                                                  (0.28, 0.7 * run(play.bell, "C6 G6", 0.02))))),
    "PinataHit": (3, lambda: mix((0, play.high_drum()), (0, 0.7 * puff(0.12, 500, 2500)),
                                 (0.04, 0.4 * crackle(3, 0.03)))),
    "PinataGemHit": (3, lambda: mix((0, play.high_drum()), (0, 0.5 * puff(0.1, 700, 3000)),
                                    (0.02, 0.3 * glitter("E6 A6", 0.04)))),
    "PinataBurst": (0, pinata_burst),
    # The wheel raises the pitch with every sector, several times over, so this begins low.
    "SpinnerHighlight": (7, lambda: struck(hertz("G4"), [(1, 1, 0.04), (2, 0.3, 0.02), (3, 0.15, 0.008)])),
    "RewardFanfare": (0, lambda: fanfare("G4 C5 E5 G5 E5", 0.11, "C4 E5 G5 C6", 0.65)),
    "ChestOpen": (1, chest_open),
    "HatGachaCrank": (5, lambda: mix((0, ratchet(9, 0.075, 600)), (0.72, play.low_drum()))),
    "HatGachaFanfare": (0, lambda: mix((0, mix(*((i * 0.045, play.snare() * (0.2 + i / 20)) for i in range(10)))),
                                       (0.45, fanfare("F4 A4 C5 G4 B4 D5", 0.09, "C4 G4 C5 E5", 0.7)))),
    "puzzle-win": (0, lambda: in_room(mix((0, run(play.xylophone, "C5 E5 G5 D5 F5 A5 G5 B5 D6", 0.09)),
                                          (0.85, 0.6 * run(play.bell, "C5 G5 C6 E6", 0.025))))),
    "StudioJingle": (2, lambda: in_room(mix((0, run(play.music_box, "G5 C6 D6 G6", 0.14)),
                                            (0.3, 0.25 * run(play.brass, "C4 G4 E5", 0.06, 0.7))))),
    "HatPartyPopper": (3, lambda: mix((0, slide(0.05, 700, 180)), (0, puff(0.12, 600, 4000)),
                                      (0.06, 0.25 * squeak(0.3, 440, 590, 590)), (0.08, 0.4 * crackle(6, 0.04)))),
    "HatPropeller": (6, propeller),
    "HatRabbitOut": (4, lambda: mix((0, slide(0.18, 350, 1050)), (0.16, 0.6 * run(play.bell, "E6 G6", 0.08)))),
    "HatRabbitIn": (5, lambda: mix((0, slide(0.18, 1050, 300)), (0.15, 0.8 * puff(0.2, 300, 1400)))),
    "HatSparkle": (6, lambda: in_room(glitter("E6 G6 A6 C7 D7 E7 D7 G7", 0.05), 1)),
    "HatGribble": (4, lambda: mix(*((0.11 * i, voice(0.1, (pitch, pitch * 0.85), (900, 1200)))
                                    for i, pitch in enumerate((700, 660, 590, 520))))),
    "HatVisorOpen": (5, lambda: mix((0, 0.3 * squeak(0.18, 600, 950)), (0.17, clink(1180, 0.04)))),
    "HatVisorClose": (4, lambda: mix((0, 0.2 * squeak(0.1, 900, 620)), (0.09, clink(440, 0.08)),
                                     (0.09, play.high_drum()))),
    "HatFlyPop": (4, fly_pop),
    "HatToaster": (5, toaster),
    "HatChick": (8, lambda: mix((0, play.chirp(2100, 0.1)), (0.15, play.chirp(2350, 0.12)),
                                (0, 0.4 * whoosh(0.35, 400, 1500) * wobble(0.35, 14, 1)))),
    "HatDuck": (5, lambda: mix((0, squeak(0.13, 850, 1250, 1150)), (0.16, 0.7 * squeak(0.17, 1150, 800)))),
}

LOOPS = {"HatBeatLoop": beat_loop, "HatDiscoLoop": disco_loop}
