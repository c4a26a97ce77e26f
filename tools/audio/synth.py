"""Oscillators, envelopes, filters and meters. A sound is a NumPy array of samples; times are in seconds."""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 9000  # Keeps every tone soft, and far from aliasing.
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def key_number(note):
    """'C4' is 60."""
    return pitch_class(note[:-1]) + 12 * (int(note[-1]) + 1)


def hertz(note):
    """Of a note's name or key number."""
    return 440 * 2 ** (((key_number(note) if isinstance(note, str) else note) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *values):
    """A smooth curve through evenly spaced positive values, such as frequencies."""
    place = times(seconds) / seconds * (len(values) - 1)
    eased = np.floor(place) + (1 - np.cos(np.pi * (place % 1))) / 2
    return np.exp(np.interp(eased, range(len(values)), np.log(values)))


def wobble(seconds, rate, depth):
    """A factor that swings about 1."""
    return 1 + depth * np.sin(2 * np.pi * rate * times(seconds))


def tone(frequency, harmonics=(1,)):
    """Follows a frequency curve. A harmonic's strength is a number or a curve."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    audible = max(1, int(HIGHEST_PARTIAL / frequency.max()))
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics[:audible], 1))


def shape(sound, attack=0.003, release=0.02, decay=np.inf):
    """Fades in and out, and dies away with the time constant `decay`."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1) * np.exp(-t / decay)


def struck(frequency, modes):
    """A body that rings in modes of (frequency ratio, strength, decay)."""
    t = times(5 * max(decay for _, _, decay in modes))
    return shape(sum(strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
                     for ratio, strength, decay in modes if frequency * ratio < HIGHEST_PARTIAL), attack=0.002)


def band(sound, low, high):
    """Two-pole slopes on both sides. It wraps around, so a loop stays seamless."""
    f = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-9
    return np.fft.irfft(np.fft.rfft(sound) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)), len(sound))


def noise(seconds, low, high, seed=0):
    hiss = band(band(np.random.default_rng(seed).standard_normal(len(times(seconds))), low, high), low, high)
    return hiss / (3 * hiss.std())


def mix(*parts):
    """Adds up (start, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def wrap(sound, length):
    """Folds what rings on past the end of a loop back onto its beginning."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def reverb(sound, seconds, seed=0):
    """The room's answer alone, `seconds` longer than the sound."""
    room = shape(noise(seconds, 250, 4500, seed), attack=0.03, decay=seconds / 6)
    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length] / 2


def loudest(sound, window):
    """The root mean square of the loudest stretch of that length."""
    count = round(window * RATE)
    energy = np.cumsum(np.pad(sound, (1, count)) ** 2)
    return np.sqrt((energy[count:] - energy[:-count]).max() / count)
