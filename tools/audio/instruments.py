"""Pitched instruments take a frequency and how long the note is held; drums take nothing."""

import numpy as np

from synth import glide, mix, noise, shape, struck, times, tone, wobble


def bell(frequency, _held=0):
    return struck(frequency, [(1, 1, 0.3), (2, 0.22, 0.16), (3, 0.08, 0.09), (4.07, 0.1, 0.05)])


def music_box(frequency, _held=0):
    return struck(frequency, [(1, 1, 0.42), (1.003, 0.3, 0.4), (2, 0.1, 0.2), (5.4, 0.14, 0.04)])


def marimba(frequency, _held=0):
    return struck(frequency, [(1, 1, 0.14), (4, 0.25, 0.035), (9.2, 0.05, 0.012)])


def xylophone(frequency, _held=0):
    return struck(frequency, [(1, 1, 0.12), (3, 0.35, 0.04), (6.1, 0.12, 0.015)])


def _string(frequency, seconds, decay, brightness, plucked_at):
    t = times(seconds)
    harmonics = [np.sin(np.pi * n * plucked_at) / n ** (2 - brightness) * np.exp(-t * n ** 0.7 / decay)
                 for n in range(1, 15)]
    return shape(tone(np.full(len(t), frequency), harmonics), release=0.06)


def ukulele(frequency, held):
    return _string(frequency, held + 0.08, 0.3, 0.6, 0.23)


def harp(frequency, _held=0):
    return _string(frequency, 1.8, 0.55, 0.1, 0.36)


def harpsichord(frequency, held):
    return _string(frequency, held + 0.06, 0.6, 1, 0.13)


def plucked_bass(frequency, held):
    return _string(frequency, held + 0.04, 0.55, 0.5, 0.2)


def _blown(frequency, held, harmonics, attack, vibrato=0.0, release=0.05):
    seconds = held + release / 2
    depth = vibrato * np.minimum(times(seconds) / 0.35, 1)  # A player lets the note settle first.
    return shape(tone(frequency * wobble(seconds, 5.3, depth), harmonics), attack, release, decay=2.5)


def flute(frequency, held):
    note = _blown(frequency, held, (1, 0.25, 0.1, 0.03), 0.05, 0.006, 0.09)
    return mix((0, note), (0, 0.06 * shape(noise(held, frequency, 3 * frequency), 0.02, decay=0.15)))


def recorder(frequency, held):
    return _blown(frequency, held * 0.88, (1, 0.07, 0.22, 0.03, 0.05), 0.02, 0.003)


def clarinet(frequency, held):
    return _blown(frequency, held * 0.95, (1, 0.04, 0.5, 0.05, 0.22, 0.02, 0.08), 0.04, 0.003)


def brass(frequency, held):
    opening = np.minimum(times(held + 0.025) / 0.06, 1)
    return _blown(frequency, held, [(0.35 + 0.33 * opening) ** n for n in range(10)], 0.02, 0.004)


def tuba(frequency, held):
    return _blown(frequency, held * 0.7, (1, 0.8, 0.55, 0.3, 0.16, 0.07), 0.025)


def pad(frequency, held):
    return sum(_blown(frequency * detune, held, (1, 0.35, 0.18, 0.08), 0.25, release=0.5) * strength
               for detune, strength in ((0.997, 0.5), (1, 1), (1.004, 0.5)))


def _pulse(duty):
    return [np.sin(np.pi * n * duty) / n * 0.88 ** n for n in range(1, 16)]


def chip_lead(frequency, held):
    return _blown(frequency, held * 0.85, _pulse(0.25), 0.004, 0.008, 0.03)


def chip_blip(frequency, held):
    return shape(_blown(frequency, held, _pulse(0.5), 0.002), decay=0.08)


def chip_bass(frequency, held):
    return _blown(frequency, held * 0.8, (1, 0.45, 0.3, 0.12, 0.1, 0.04), 0.004, release=0.03)


def _skin(high, low, decay):
    t = times(5 * decay)
    return shape(tone(low + (high - low) * np.exp(-t / 0.018)), 0.002, decay=decay)


def kick():
    return _skin(170, 55, 0.07)


def low_drum():
    return _skin(190, 123, 0.08)


def high_drum():
    return mix((0, _skin(340, 247, 0.045)), (0, 0.2 * shape(noise(0.04, 800, 3000), decay=0.008)))


def snare():
    return mix((0, 0.5 * _skin(260, 185, 0.03)), (0, shape(noise(0.22, 1000, 6500), 0.002, decay=0.045)))


def clap():
    return mix(*((0.009 * i, shape(noise(0.16, 900, 3200, i), 0.001, decay=decay))
                 for i, decay in enumerate((0.005, 0.005, 0.035))))


def hi_hat():
    return shape(noise(0.08, 6000, 10000), 0.002, decay=0.016)


def shaker():
    return shape(noise(0.12, 4000, 8500), 0.015, decay=0.025)


def wood_block(frequency=1170):
    return struck(frequency, [(1, 1, 0.018), (2.3, 0.35, 0.008), (3.9, 0.12, 0.004)])


def low_wood_block():
    return wood_block(880)


def chirp(frequency=2900, seconds=0.08):
    return shape(tone(frequency * glide(seconds, 0.8, 1.2, 1)), 0.015, 0.03)


def bird():
    return mix((0, chirp()), (0.13, chirp()), (0.26, chirp(3300, 0.14)))
