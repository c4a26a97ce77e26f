"""A small notation for loops, and their mixing."""

import functools
import re

import numpy as np

from synth import RATE, band, gain, hertz, key_number, loudest, mix, pitch_class, reverb, wrap

INTERVALS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus": (0, 5, 7)}
STRUM_GAP = 0.008


@functools.cache
def _note(instrument, key, held):
    return instrument(hertz(key), held)


def _chord_keys(symbol, lowest):
    """The chord upward from its root, which is the first at or above the key `lowest`."""
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
    return [lowest + (pitch_class(root) - lowest) % 12 + interval for interval in INTERVALS[kind]]


class Loop:
    """Chords are one word a bar; "Dm,G" shares a bar. `swing` delays every second eighth by that part of its length.

    A track's `level` is its loudness in decibels against the others, whatever its instrument; `pan` runs from -1 to 1.
    """

    def __init__(self, chords, bpm, eighths=8, swing=0.0, room=1.2):
        self.chords = [bar.split(",") for bar in chords.split()]
        self.eighths, self.swing, self.room = eighths, swing, room
        self.eighth = 30 / bpm
        self.length = round(len(self.chords) * eighths * self.eighth * RATE)
        self.dry = np.zeros((2, self.length))
        self.to_room = np.zeros(self.length)
        self.touch = np.random.default_rng(1)

    def melody(self, instrument, notes, level=0, first_bar=0, octave=0, pan=0.0, wet=0.5, echo=0.0):
        """Bars lie between "|"; "E5:3" lasts three eighths and "-" is a rest."""
        parts = []
        for bar, text in enumerate(notes.split("|"), first_bar):
            at = 0
            for word in text.split():
                name, _, count = word.partition(":")
                count = int(count or 1)
                if name != "-":
                    start, held = self._span(bar, at, count)
                    sound = _note(instrument, key_number(name) + 12 * octave, held) * self._accent(at)
                    parts.append((start, sound))
                    if echo:
                        parts.append((start + 1.5 * self.eighth, sound * echo))
                at += count
            if at != self.eighths:
                raise ValueError(f"the bar '{text.strip()}' has {at} eighths")
        self._track(parts, level, pan, wet)

    def accompany(self, instrument, pattern, lowest, level, bars=None, pan=0.0, wet=0.4):
        """In the pattern "x" is the chord, a digit one of its notes (0 root, 2 fifth, 3 octave) and "-" holds."""
        floor = key_number(lowest)
        parts = []
        for bar, at, count, sign in self._steps(pattern, bars):
            chords = self.chords[bar]
            keys = _chord_keys(chords[int(at * len(chords) / self.eighths)], floor)
            if sign == "x":
                keys = sorted(floor + (key - floor) % 12 for key in keys)  # Close, so that the voices move little.
            else:
                keys = [keys[int(sign) % 3] + 12 * (int(sign) // 3)]
            start, held = self._span(bar, at, count)
            parts += [(start + i * STRUM_GAP, _note(instrument, key, held) * self._accent(at))
                      for i, key in enumerate(keys)]
        self._track(parts, level, pan, wet)

    def drum(self, drum, pattern, level, bars=None, pan=0.0, wet=0.2):
        """In the pattern "x" is a stroke and "o" a soft one."""
        sound = drum()
        self._track([(self._span(bar, at, count)[0], sound * self._accent(at) * (1 if sign == "x" else 0.45))
                     for bar, at, count, sign in self._steps(pattern, bars)], level, pan, wet)

    def stereo(self):
        room = [wrap(reverb(self.to_room, self.room, seed), self.length) for seed in (1, 2)]
        return np.stack([band(side, 35, 12000) for side in self.dry + room], axis=1)

    def mono(self):
        return self.stereo().mean(axis=1)

    def _steps(self, pattern, bars):
        """A pattern is one word a bar, repeated; a word's signs share its bar evenly."""
        words = pattern.split()
        for bar in bars or range(len(self.chords)):
            word = words[bar % len(words)]
            size = self.eighths / len(word)
            for step in re.finditer(r"[^.-]-*", word):
                yield bar, step.start() * size, len(step[0]) * size, step[0][0]

    def _span(self, bar, at, count):
        def seconds(eighth):
            return (eighth + self.swing * (1 - abs(eighth % 2 - 1))) * self.eighth

        start = bar * self.eighths + at
        return seconds(start), round(seconds(start + count) - seconds(start), 4)

    def _accent(self, at):
        return (1 if at == 0 else 0.88) * self.touch.uniform(0.9, 1)

    def _track(self, parts, level, pan, wet):
        sound = wrap(mix(*parts), self.length)
        sound *= gain(level) / loudest(sound, 0.4)
        self.dry += np.outer(np.sqrt([(1 - pan) / 2, (1 + pan) / 2]), sound)
        self.to_room += sound * wet
