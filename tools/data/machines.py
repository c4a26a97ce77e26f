"""The lists that follow from the worlds: machines, their content, eggs, toys and puzzles."""

from sheets import data_sheet, seconds

REGULAR_TOYS = 100
CHECKLIST_TOYS = 8
CERTAIN_TOYS = 4  # The first eggs of a world never disappoint.
GEMS_ONLY = 9999
TOASTS_AT_TOYS_MISSING = (25, 10, 5, 0)
HATCHING_SPREAD = 0.1  # A run draws each hatching time within this fraction of the sheet's.
# Until a world's puzzles are complete the game spawns its second-highest tier, whatever the toys owned.
CONTENT_TIERS = {"withPuzzles": 0, "afterPuzzles": 1}
MACHINE_ITEMS = {"COIN": "COIN_01", "GEM": "GEM_01", "PINATA": "PINATA_01"}
TUTORIAL_EGGS = (("EGG_TUTORIAL_1", "COMMON", "tutorial"), ("EGG_TUTORIAL_2", "RARE", "rare"))

WORLDS = {int(row.pop("world")): row for row in data_sheet("worlds")}
RARITIES = {row["rarity"]: row for row in data_sheet("rarities")}


def machine_id(world):
    return f"MACHINE_{int(world):04}"


def unlock_reward_id(world):
    return f"REWARD_UNLOCK_{machine_id(world)}"


def folder(world):
    return f"Machine_{world:04}"


def content_id(world):
    return f"CONTENT_{world:04}"


def egg_id(world, rarity):
    return f"EGG_{(world - 1) * len(RARITIES) + list(RARITIES).index(rarity) + 1:03}"


def machines():
    for world, row in WORLDS.items():
        art = folder(world)
        fields = {name: value for name, value in row.items() if name != "hatchingHeadStart"}
        yield dict(fields, id=machine_id(world), contentDataId=content_id(world), resetCurrency="COIN",
                   resetCurrencyPrefab="Icons/coin", clawMachineAssetPath=f"{art}/ClawMachine",
                   backgroundAssetPath=f"{art}/Background", slotAssetPath=f"{art}/Slot",
                   machineName=f"{machine_id(world)}_name", backgroundMusic=f"world_{world}",
                   rewardIdOnUnlock=unlock_reward_id(world), worldBackgroundPrefab=f"{art}/WorldBackground",
                   WorldContainerPrefab=f"{art}/Island", mainSceneStickerIconPrefab=f"{art}/sticker")


def unlock_toasts():
    for world, row in WORLDS.items():
        needed = int(row["toysToUnlockAmount"])
        if 0 < needed < GEMS_ONLY:
            for missing in TOASTS_AT_TOYS_MISSING:
                yield dict(id=machine_id(world), amountOfToys=needed - missing)


def content():
    for world in WORLDS:
        for column, tier in CONTENT_TIERS.items():
            for row in data_sheet("machine_content"):
                item = row["item"]
                kind, entity = ("EGG", egg_id(world, item)) if item in RARITIES else (item, MACHINE_ITEMS[item])
                yield dict(id=content_id(world), entityType=kind, entityId=entity, weight=row[column],
                           amountOfToys=tier)
    # Never drawn; an egg finds its world through such a row.
    for egg, _, _ in TUTORIAL_EGGS:
        yield dict(id=content_id(1), entityType="EGG", entityId=egg, weight=0, amountOfToys=0)


def refill_times():
    for world in WORLDS:
        for row in data_sheet("refills"):
            yield dict(id=f"RESET_{world}_{row['toysOwned']}", secondsForReset=seconds(row["time"]),
                       amountOfToys=row["toysOwned"], machineId=machine_id(world))


def eggs():
    def egg(name, rarity, picture, description):
        return dict(id=name, rarity=rarity, assetPath=picture, minigameAsset=f"MiniGame/{picture}",
                    contentId=f"CONTENT_{rarity}", eggDescription=description,
                    eggRewardOnDuplicateId=f"DUPLICATE_{rarity}")

    for world in sorted(WORLDS):
        for rarity in RARITIES:
            yield egg(egg_id(world, rarity), rarity, f"{folder(world)}/egg_{rarity.lower()}",
                      f"egg_world_{world:03}_{rarity.lower()}_description")
    for name, rarity, look in TUTORIAL_EGGS:
        yield egg(name, rarity, f"{folder(1)}/egg_{look}", f"egg_rarity_tutorial_{rarity.lower()}_description")


def duplicate_rewards():
    for row in data_sheet("duplicates"):
        yield dict(id=f"DUPLICATE_{row.pop('rarity')}", **row)


def egg_times():
    for world, settings in WORLDS.items():
        head_start = int(settings["hatchingHeadStart"])
        # Of the rows that the head start has passed, the last one becomes tier 0.
        tiers = {max(0, int(row["toysOwned"]) - head_start): row for row in data_sheet("hatching")}
        for tier, row in tiers.items():
            for rarity, traits in RARITIES.items():
                time = seconds(row[rarity])
                spread = round(time * HATCHING_SPREAD)
                yield dict(toysUnlockedAmount=tier, rarity=rarity, machineId=machine_id(world),
                           coinsSpeedUpCost=round(int(row["speedUpCost"]) * float(traits["speedUpFactor"])),
                           timeMin=time - spread, timeMax=time + spread)


def toy_chances():
    """The chance of a new toy falls in a straight line as a world's collection fills."""
    for rarity, traits in RARITIES.items():
        first, last = int(traits["firstToyChance"]), int(traits["lastToyChance"])
        for owned in range(REGULAR_TOYS + 1):
            chance = 100 if owned < CERTAIN_TOYS else round(first + (last - first) * owned / REGULAR_TOYS)
            yield dict(eggContentId=f"CONTENT_{rarity}", amountOfToys=owned, probability=chance)


def toys():
    regular = [rarity for rarity, traits in RARITIES.items() for _ in range(int(traits["toysInWorld"]))]
    if len(regular) != REGULAR_TOYS:
        raise ValueError(f"rarities.csv: toysInWorld must add up to {REGULAR_TOYS}")
    for world in sorted(WORLDS):
        for index, rarity in enumerate(regular + ["EPIC"] * CHECKLIST_TOYS):
            number = world * 1000 + index
            picture = f"Toys/toy_{number}"
            yield dict(id=f"TOY_{number}", machineId=machine_id(world), asset=picture, minigameAsset=picture,
                       name=f"TOY_{number}_name", description=f"TOY_{number}_description", rarity=rarity,
                       checklist=index >= REGULAR_TOYS, sortOrder=number, rewardOnDuplicateId="REWARD_DUPLICATE_PRIZE")


def puzzles():
    for row in data_sheet("puzzles"):
        name = f"WORLD_{int(row['world']):03}_PUZZLE_{int(row['puzzle']):02}"
        yield dict(id=name, machineId=machine_id(row["world"]), puzzleContainerPrefab="Puzzle/PuzzleContainer",
                   puzzlePrefab=f"Puzzles/{name.lower()}", columns=row["columns"], rows=row["rows"],
                   hintDescription=f"{name}_hint_description", completeDescription=f"{name}_complete_description")


def completed_puzzle_rewards():
    for world in WORLDS:
        yield dict(machineId=machine_id(world), reward="REWARD_PUZZLES_COMPLETE")


LISTS = {
    "Machine": machines,
    "MachineUnlockToast": unlock_toasts,
    "ContentData": content,
    "ResetContentTime": refill_times,
    "Egg": eggs,
    "EggRewardOnDuplicate": duplicate_rewards,
    "EggTime": egg_times,
    "EggContent": toy_chances,
    "Toy": toys,
    "PuzzleConfig": puzzles,
    "CompletedPuzzleForMachine": completed_puzzle_rewards,
}
