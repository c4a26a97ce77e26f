"""What the game's own check of the data cannot see: the pictures that rows name, and what a player can reach."""

import unittest

from build_data import datamodel
from catalogue import load_pictures
from sheets import ASSETS

LISTS = {name: rows for group in datamodel().values() for name, rows in group.items()}
CONFIG = {row["key"]: row["value"] for row in LISTS["Config"]}

PICTURE_FIELDS = {
    "Machine": "mainSceneStickerIconPrefab resetCurrencyPrefab", "Egg": "assetPath", "Coin": "assetPath",
    "Gem": "assetPath", "Toy": "asset", "Hat": "collectionAsset uiAsset", "PuzzleConfig": "puzzlePrefab",
    "TaskTypeConfig": "icon", "IAP": "givenPrefab chargesPrefab", "Currency": "assetPath", "Languages": "flagPath",
}
TEXT_FIELDS = {
    "Machine": "machineName", "Egg": "eggDescription", "Toy": "name description", "Notification": "title message",
    "Hat": "name description howToUnlock", "PuzzleConfig": "hintDescription completeDescription",
    "TaskTypeConfig": "title description", "IAP": "givenName descriptionBuy", "Boost": "title_key description_key",
    "Currency": "titleKey descriptionKey",
}


def values(fields_by_list):
    return {row[field] for name, fields in fields_by_list.items() for row in LISTS[name]
            for field in fields.split()} - {""}


def prizes(pools, field="itemId"):
    return {row[field] for row in LISTS["Reward"] if row["rewardId"] in pools and row["weight"] > 0}


class Data(unittest.TestCase):
    def test_every_picture_is_drawn(self):
        self.assertEqual(values(PICTURE_FIELDS) - load_pictures().keys(), set())

    def test_every_world_has_its_music(self):
        tracks = {path.stem for path in (ASSETS / "audio" / "music").glob("*.ogg")}
        self.assertEqual(values({"Machine": "backgroundMusic"}) - tracks, set())

    def test_every_text_is_written(self):
        self.assertEqual(values(TEXT_FIELDS) - values({"Localization": "key"}), set())

    def test_every_hat_is_sold_or_won(self):
        pools = values({"Task": "rewardId", "Machine": "rewardIdOnUnlock"}) | {CONFIG["hat_gacha_spin_reward_name"]}
        unsold = {hat["id"] for hat in LISTS["Hat"] if hat["buyPrice"] < 0 and not hat["iap"] + hat["urlDownload"]}
        self.assertEqual(unsold - prizes(pools), set())

    def test_tasks_give_every_checklist_toy(self):
        checklist = {toy["id"] for toy in LISTS["Toy"] if toy["checklist"]}
        self.assertEqual(checklist - prizes(values({"Task": "rewardId"})), set())

    def test_earlier_worlds_hold_enough_toys_to_open_the_next(self):
        within_reach = 0
        for machine in LISTS["Machine"][:-1]:  # The last one is bought with gems.
            self.assertLessEqual(machine["toysToUnlockAmount"], within_reach, machine["id"])
            within_reach += sum(toy["machineId"] == machine["id"] and not toy["checklist"] for toy in LISTS["Toy"])

    def test_a_day_never_draws_two_tasks_that_share_a_counter(self):
        types_and_groups = {(task["taskType"], task["taskGroup"]) for task in LISTS["Task"]}
        self.assertEqual(len(types_and_groups), len(values({"Task": "taskType"})))


if __name__ == "__main__":
    unittest.main()
