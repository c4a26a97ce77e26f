#!/usr/bin/env python3
"""Plays a new player's first minute through the driver, and leaves a picture of each step."""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

STICK_PUSH = 30  # Pixels from the stick's centre.
COASTING = 14  # How far the claw glides on after the stick is let go.
MOST_DROPS = 8


class Game:
    def __init__(self, driver, data_dir, pictures):
        self.process = subprocess.Popen([driver, "--data-dir", data_dir], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.pictures = pictures
        self.taken = 0

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game ended"}')
        if not answer["ok"] or answer["errors"]:
            sys.exit(f"{command}: {answer.get('error', 'the game logged an error')}")
        return answer

    def control(self, name):
        return next((c for c in self.do("ui")["controls"] if c["path"].endswith("/" + name) and c["enabled"]), None)

    def wait_until(self, condition, what, seconds=60):
        for _ in range(seconds * 2):
            if condition():
                return
            self.do("step 0.5")
        sys.exit(f"Waited in vain for {what}.")

    def wait_for(self, name):
        self.wait_until(lambda: self.control(name), name)
        self.do("step 1")

    def tap(self, name):
        self.wait_for(name)
        self.do("tap " + name)

    def popups(self):
        return self.do("ui")["popups"]

    def picture(self, name):
        self.taken += 1
        self.do(f"shot {self.pictures}/{self.taken}_{name}.png")


def start_up(game):
    for key in ("Key3", "Key0", "Ok"):
        game.tap(key)
    game.wait_for("TapToContinue")
    game.picture("title")
    game.tap("TapToContinue")
    game.tap("Next")
    game.tap("Next")
    game.wait_for("Next")
    game.picture("comic")
    game.tap("Next")
    game.tap("Close")
    game.do("step 5")
    game.picture("machine")


def steer_to_highest_egg(game):
    machine = game.do("machine")
    target = min((item["at"] for item in machine["items"] if item["type"] == "Egg"), key=lambda at: at[1])[0]
    side = 1 if target > machine["claw"][0] else -1
    x, y, width, height = game.control("Stick")["rect"]
    game.do(f"down {x + width // 2 + side * STICK_PUSH} {y + height // 2}")
    for _ in range(90):
        if (target - game.do("machine")["claw"][0]) * side < COASTING:
            break
        game.do("step 0.03")
    game.do("up")


def grab_an_egg(game):
    for attempt in range(MOST_DROPS):
        steer_to_highest_egg(game)
        game.tap("GrabButton")
        game.do("step 2.6")
        if attempt == 0:
            game.picture("grab")
        game.wait_until(lambda: game.do("machine")["phase"] == "Moving", "the claw")
        game.do("step 2")
        if game.do("player")["value"]["elementsInSlot"][0]:
            return
        while game.popups():
            game.tap("Close")
    sys.exit("The claw took no egg.")


def open_the_egg(game):
    game.picture("hatching")
    game.tap("OpenFree")
    game.wait_for("Collect")
    game.do("step 1.5")
    game.picture("new_toy")
    game.tap("Collect")
    game.tap("CollectionButton")
    game.do("step 1")
    game.picture("collection")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="the tumbletta-drive program")
    parser.add_argument("pictures", type=pathlib.Path, help="the folder for the pictures")
    arguments = parser.parse_args()
    arguments.pictures.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as data_dir:
        game = Game(arguments.driver, data_dir, arguments.pictures)
        start_up(game)
        grab_an_egg(game)
        open_the_egg(game)
        game.do("quit")
        game.process.wait()
    print(f"The first toy is hatched. {game.taken} pictures are in {arguments.pictures.resolve()}")


if __name__ == "__main__":
    main()
