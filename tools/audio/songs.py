"""The five worlds' music. Each has a verse and a contrasting second part that leads back to it."""

import instruments as play
from score import Loop

VERSE, BRIDGE = range(8), range(8, 16)


def arcade():
    song = Loop("C Am F G  C Am Dm,G C  F G Em Am  F C,A7 Dm G7", bpm=120, swing=0.12)
    verse = """E5 G5 - G5 A5 G5 E5:2 | C5 E5 - E5 G5 E5 C5:2 | A4 C5 F5 A5:2 G5 F5 E5 | D5:3 E5 D5:2 - G4 |
               E5 G5 - G5 A5 G5 C6:2 | B5 A5 - E5 A5:2 G5 E5 | F5 A5 F5 D5 B4 D5 G5 B4 | C5:4 - C5 D5 E5"""
    bridge = """A5:3 A5 G5 F5 A5:2 | B5:3 B5 A5 G5 D5:2 | G5:3 G5 E5 G5 B5:2 | C6:2 B5 A5 E5:3 - |
                F5 A5 C6:2 A5 F5 A5:2 | G5 E5 G5:2 A5 G5 E5 C#5 | D5 F5 A5:2 C6:2 A5:2 | B5:2 G5 F5 D5:2 - D5"""
    song.melody(play.bell, f"{verse} | {bridge}", pan=0.1)
    song.melody(play.marimba, verse, -7, octave=-1, pan=-0.3)
    song.melody(play.recorder, bridge, -7, first_bar=8, octave=-1, pan=-0.3)
    song.accompany(play.ukulele, "..x-.xx.", "G3", -7, pan=0.45)
    song.accompany(play.pad, "x-x-", "E3", -14, BRIDGE, pan=-0.4)
    song.accompany(play.plucked_bass, "0-.02-2. 0-.20-0.", "F2", -2, wet=0)
    song.drum(play.kick, "x...x... x...x..o", -6, wet=0)
    song.drum(play.clap, "..x...x. ..x...x. ..x...x. ..x..oxo", -16, pan=-0.15)
    song.drum(play.shaker, "oxoxoxox", -22, pan=0.5)
    return song


def museum():
    song = Loop("Dm Dm Gm Dm Bb Gm E7 A7  Dm D7 Gm Eb Dm A7 Dm C7  F C Dm Am Bb Gm E7 A7", bpm=132, eighths=6, room=2.2)
    verse = """A4:2 D5 E5 F5:2 | A5:2 G#5 A5 F5:2 | G5:2 Bb5:2 D5:2 | F5:3 E5 D5:2 |
               D5:2 F5 G5 Bb5:2 | A5 G5 F#5 G5 D5:2 | E5:2 G#5:2 B5:2 | A5:4 -:2 |
               A4:2 D5 E5 F5:2 | A5:2 G#5 A5 C6:2 | Bb5:2 G5:2 D5:2 | Eb5:3 G5 Bb5:2 |
               A5:2 F5 E5 D5:2 | E5:2 G5:2 C#5:2 | D5:4 -:2 | -:2 C5 D5 E5 G5"""
    undertone = "F4:6 | F#4:6 | G4:4 Bb4:2 | G4:6 | F4:6 | E4:4 G4:2 | F4:4 -:2"
    bridge = """A5:4 C6:2 | G5:4 E5:2 | F5:3 G5 A5:2 | E5:4 C5:2 |
                D5:2 F5:2 Bb5:2 | Bb5 A5 G5:2 D5:2 | E5 F5 E5 D5 B4:2 | C#5:2 E5:2 -:2"""
    song.melody(play.music_box, verse, pan=0.15)
    song.melody(play.clarinet, undertone, -10, first_bar=8, pan=-0.35)
    song.melody(play.clarinet, bridge, -2, first_bar=16, octave=-1, pan=-0.2)
    song.accompany(play.music_box, ".23432", "A4", -9, range(16, 24), pan=0.4)
    song.accompany(play.harpsichord, "..x.x.", "A3", -8, pan=-0.4)
    song.accompany(play.plucked_bass, "0--... 0--.2.", "E2", -2, wet=0.1)
    song.drum(play.kick, "x..", -11)
    song.drum(play.wood_block, ".x.", -18, pan=0.55)
    song.drum(play.low_wood_block, "..x", -18, pan=-0.55)
    return song


def internet():
    song = Loop("F#m D A E  F#m D A E  D E C#m F#m  Bm D Esus E", bpm=136, room=0.9)
    tune = """C#5 C#5 - F#5 - E5 C#5 E5 | F#5:2 - A5 - F#5 E5 D5 | C#5 C#5 - E5 - A5 G#5 A5 | B5:2 G#5 E5:3 -:2 |
              C#5 C#5 - F#5 - E5 C#5 E5 | F#5:2 - A5 - B5 A5 F#5 | E5 A5 C#6 B5 A5 E5 C#5 E5 | B4:3 E5:3 -:2 |
              A5:3 F#5:3 A5:2 | B5:3 G#5:3 B5:2 | C#6:3 B5:3 G#5:2 | A5:2 G#5 F#5:3 -:2 |
              D5 F#5 B5:2 A5 F#5 D5:2 | F#5 A5 D6:2 C#6 A5 F#5:2 | B5:3 A5:3 B5:2 | G#5:2 E5 B4 -:4"""
    song.melody(play.chip_lead, tune, -1, wet=0.3, echo=0.2)
    song.accompany(play.chip_blip, "0.23.20.3.23.42.", "A3", -10, VERSE, pan=-0.5)
    song.accompany(play.chip_blip, "0123432101234321", "A3", -9, BRIDGE, pan=-0.5)
    song.accompany(play.pad, "x", "G#3", -12, pan=0.5)
    song.accompany(play.chip_bass, "00300303", "D2", -2, wet=0)
    song.drum(play.kick, "xxxx", -5, wet=0)
    song.drum(play.snare, "..x...x. ..x...x. ..x...x. ....x.......x.oo", -14)
    song.drum(play.hi_hat, "..x...x...x...xo", -22, pan=0.35)
    return song


def nature():
    song = Loop("G C G D  Em C Am,D G  C D Bm Em  C G Am D", bpm=96, eighths=6, room=1.9)
    tune = """D5:2 G5 B5:2 A5 | G5:2 E5 C5:2 E5 | D5:2 B4 D5 E5 G5 | A5:5 - |
              B5:2 A5 G5:2 E5 | G5:2 A5 E5:3 | C5 E5 A5 F#5:2 A5 | G5:5 - |
              E5 G5 C6 C6:2 B5 | A5:2 F#5 D5:3 | D5 F#5 B5 B5:2 A5 | G5:2 F#5 E5:3 |
              E5:2 G5 C6:2 A5 | B5:2 G5 D5:3 | E5:2 C5 A4 B4 C5 | D5:4 -:2"""
    answer = "G4:3 E4:3 | F#4:3 A4:3 | B4:3 F#4:3 | B4:3 G4:3 | G4:3 E4:3 | D4:3 B4:3 | C5:3 E4:3 | F#4:3 A4:3"
    song.melody(play.flute, tune, -1, pan=0.1, wet=0.6)
    song.melody(play.marimba, answer, -10, first_bar=8, pan=0.5)
    song.accompany(play.harp, "023432 023234", "E3", -4, pan=-0.4)
    song.accompany(play.pad, "xx", "G3", -15, pan=0.4)
    song.accompany(play.plucked_bass, "0--0-2", "E2", -3, wet=0)
    song.drum(play.low_drum, "x....o", -11, pan=-0.15)
    song.drum(play.high_drum, "...x.. ..ox.o", -15, pan=0.25)
    song.drum(play.shaker, "xooxoo", -24, pan=0.55)
    song.drum(play.bird, ".x", -18, (3, 7, 15), pan=-0.7, wet=0.9)
    return song


def school():
    song = Loop("F F Bb F  F Dm G7,C7 F  Bb Bb F D7  Gm G7 C C7", bpm=116, swing=0.3, room=1.0)
    verse = """C5 C5 A4 C5 F5:2 C5:2 | A5 G5 F5 G5 A5:2 -:2 | Bb5 Bb5 F5 D5 F5:2 Bb5:2 | A5 G5 F5 D5 C5:2 -:2 |
               C5 C5 A4 C5 F5:2 C5:2 | A5 G5 F5 E5 D5:2 F5:2 | G5 F5 D5 B4 C5 E5 G5 E5 | F5:2 A5:2 F5:2 -:2"""
    bridge = """D5:2 F5:2 Bb5:3 A5 | G5 A5 G5 F5 D5:3 - | C5:2 F5:2 A5:3 G5 | F#5 G5 A5 F#5 D5:3 - |
                G5:2 Bb5:2 D5:2 G5:2 | F5 G5 F5 D5 B4:2 D5:2 | C5 D5 E5 F5 G5:2 A5:2 | Bb5:2 G5 E5 C5:2 -:2"""
    song.melody(play.xylophone, verse, pan=0.15)
    song.melody(play.clarinet, verse, -9, octave=-1, pan=-0.3)
    song.melody(play.recorder, bridge, -1, first_bar=8, pan=-0.1)
    song.melody(play.bell, "-:6 C6 A5 | -:8 | -:6 A5 F5 | -:8 | -:8 | -:8 | -:6 F6:2", -8, first_bar=1, pan=0.6)
    song.accompany(play.xylophone, "0.2.3.21", "F4", -11, BRIDGE, pan=0.45)
    song.accompany(play.brass, "..x...x.", "A3", -10, pan=-0.45)
    song.accompany(play.tuba, "0.2. 0.2. 0.0. 0012", "E2", -2, wet=0.1)
    song.drum(play.kick, "x.x.", -8, wet=0)
    song.drum(play.snare, "..x..ox. ..x..oxo ..x..ox. .ox.xoxo", -14, pan=0.2)
    song.drum(play.hi_hat, "x.xox.xo", -24, pan=-0.4)
    return song


SONGS = {
    "world_1": arcade,
    "world_2": museum,
    "world_3": internet,
    "world_4": nature,
    "world_5": school,
}
