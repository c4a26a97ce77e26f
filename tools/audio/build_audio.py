#!/usr/bin/python3
"""Synthesises the game's effects and music into assets/audio. Needs NumPy and oggenc."""

import argparse
import pathlib
import subprocess
import sys

import numpy as np

sys.dont_write_bytecode = True

from effects import EFFECTS, LOOPS
from songs import SONGS
from synth import RATE, gain, loudest, shape

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "audio"
LOOP_LEVEL = -23  # Decibels, over the whole loop.
EFFECT_LEVEL = -14  # Decibels, over an effect's loudest moment.
MOMENT = 0.05
CEILING = gain(-3)  # Leaves room for the encoder's overshoot.
INAUDIBLE = gain(-58)


def finish_loop(sound):
    # The encoder is least exact in an attack, so the seam lies a little ahead of the first beat.
    sound = np.roll(sound, round(0.012 * RATE), axis=0)
    return sound * gain(LOOP_LEVEL) / np.sqrt(np.mean(sound ** 2))


def finish_effect(sound, quieter):
    sound = sound * min(gain(EFFECT_LEVEL - quieter) / loudest(sound, MOMENT), CEILING / np.abs(sound).max())
    end = np.flatnonzero(np.abs(sound) > INAUDIBLE)[-1]
    # The silence in front takes up what the encoder smears ahead of an attack.
    return np.pad(shape(sound[:end], attack=0.001), round(0.004 * RATE))


def make(name):
    if name in SONGS:
        return "music", finish_loop(SONGS[name]().stereo())
    if name in LOOPS:
        return "sfx", finish_loop(LOOPS[name]())
    quieter, recipe = EFFECTS[name]
    return "sfx", finish_effect(recipe(), quieter)


def encode(sound, file):
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{file.stem} clips")
    file.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same sound give the same file.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=5",
                    "--serial=1", f"--output={file}", "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def main():
    known = [*EFFECTS, *LOOPS, *SONGS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to make; all when none is named")
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS)
    options = parser.parse_args()
    if unknown := set(options.names) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    for name in options.names or known:
        folder, sound = make(name)
        encode(sound, options.out / folder / f"{name}.ogg")
        print(f"{name:20} {len(sound) / RATE:5.2f} s, peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


if __name__ == "__main__":
    main()
