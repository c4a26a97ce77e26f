"""The groups, lists and fields of the data asset, in the order in which the game declares them."""

from sheets import TEXT_COLUMNS

# A field is a text unless its name ends in one of these marks.
TYPES = {"#": int, "%": float, "?": bool}

GROUPS = {
    "Parameters": {
        "Notification": "id type time# title message",
        "Languages": "localization localization_key flagPath available",
        "Route": "route uri",
        "Achievement": "name id type amount#",
        "Passcode": "passcode gives amount# rewardId",
        "AdCoinsPerToys": "amountOfToys# coinsReward#",
        "Config": "key value type",
    },
    "Internationalization": {"Localization": " ".join(["key", *TEXT_COLUMNS]), "WholeWord": "language word"},
    "Rewards": {
        "Reward": "rewardId type itemId weight# quantity#",
        "DailySpin": "id amountOfToys# rewardId adRewardId",
    },
    "Areas": {
        "Machine": """id contentDataId slot2GemPrice# slot2GemPrefab slot3GemPrice# slot3GemPrefab resetPrice#
            resetCurrency resetCurrencyPrefab clawMachineAssetPath backgroundAssetPath slotAssetPath
            collectionAssetPath machineName toysToUnlockAmount# backgroundMusic rewardIdOnUnlock gemsUnlockAmount#
            emptyResetPrice# adCooldown# worldBackgroundPrefab WorldContainerPrefab IsLocked? timeLimitedStart
            timeLimitedEnd mainSceneStickerIconPrefab puzzleGalleryBackgroundPrefab""",
        "MachineUnlockToast": "id amountOfToys#",
        "ContentData": "id entityType entityId weight# amountOfToys#",
        "ResetContentTime": "id secondsForReset# amountOfToys# machineId",
    },
    "Items": {
        "Egg": """id rarity assetPath minigameAsset timer# contentAmount# contentId coinCost# eggDescription
            eggRewardOnDuplicateId guaranteeToyOnDuplicateChance#""",
        "EggRewardOnDuplicate": "id amountOfToys# rewardOnDuplicate",
        "Gem": "id assetPath minigameAsset gemsAmount#",
        "Pinata": "id assetPath minigameAsset time# maxTaps# rewardId onUseVfx OnDestroyVfx",
        "PuzzleItem": "id assetPath minigameAsset amount#",
        "Coin": "id assetPath minigameAsset coinsAmount#",
        "EggTime": "toysUnlockedAmount# rarity coinsSpeedUpCost# machineId timeMin# timeMax#",
        "EggContent": "eggContentId amountOfToys# probability#",
        "Toy": """id machineId asset name description freeCoins# timeToGetFreeCoins# rarity checklist# sortOrder#
            minigameAsset rewardOnDuplicateId""",
        "Hat": """id collectionAsset uiAsset minigameAsset name description howToUnlock urlDownload iap buyPrice#
            buyCurrency sortOrder# rarity machineId rewardOnDuplicateId""",
        "EggDescription": "id description",
    },
    "Puzzles": {
        "PuzzleConfig": """id machineId puzzleContainerPrefab puzzlePrefab columns# rows# hintDescription
            completeDescription""",
        "CompletedPuzzleForMachine": "machineId reward",
    },
    "Tasks": {
        "Task": "id taskType taskAmount# rewardId taskGroup# rewardAmount#",
        "TaskTypeConfig": "taskType title description icon",
    },
    "MainScene": {"IndicatorIcons": "id popupToOpen prefab"},
    "Store": {
        "IAP": """id givenName givenType givenAmount# givenPrefab chargesType chargesAmount# chargesPrefab itemPrefab
            descriptionBuy""",
    },
    "Minigame": {
        "Boost": """id name title_key description_key iap currentMachineUnlockedToys# reduce_time% amount_of_rewards#
            guaranteedToy# activeTime# gemCost# currencyName currencyCost# freeAmount# toyUnlockedAmount#""",
        "Conversion": "currency_id min_amount# max_amount# charging_currency_id factor%",
        "Currency": "id titleKey descriptionKey name max# assetPath collectionAssetPath atlasName",
    },
}


def complete(list_name, fields, row):
    """The row with every field of its list, in order and of the right type; absent ones are empty or zero."""
    types = {field.rstrip("".join(TYPES)): TYPES.get(field[-1], str) for field in fields.split()}
    try:
        if unknown := row.keys() - types.keys():
            raise ValueError(f"no field is named {min(unknown)}")
        return {name: kind(row.get(name) or kind()) for name, kind in types.items()}
    except ValueError as error:
        raise ValueError(f"{list_name} row {row}: {error}") from None
