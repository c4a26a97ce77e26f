"""The lists of what is won and sold: hats, reward pools, the wheel, tasks, products and currencies."""

from fnmatch import fnmatchcase

from machines import machine_id, toys, unlock_reward_id
from sheets import data_sheet

PRODUCT_PREFIX = "com.brasswick.tumbletta."
HAT_DOWNLOAD_LINK = "https://tumbletta.example/play"
NOT_FOR_CURRENCY = -1
WON_HAT_WEIGHT = 6  # Twice as likely as one checklist toy, in the pool that they share.
WHEEL_TIERS = [int(column.removeprefix("free_")) for column in data_sheet("wheel")[0] if column.startswith("free_")]
PRIZES = {row.pop("prize"): row for row in data_sheet("prizes")}


def hat_offer(row):
    """The fields that say how a hat is obtained."""
    source = row["source"]
    if source in ("COIN", "GEM"):
        return dict(buyPrice=row["price"], buyCurrency=source)
    if source == "STORE":
        sold_as = {product["givenType"]: product["id"] for product in products()}
        return dict(iap=sold_as[f"REWARD_HAT_{row['hat']}"])
    return {
        "START": dict(buyPrice=0),
        "GACHA": dict(howToUnlock="HAT_UNLOCK_GACHA"),
        "TASKS": dict(howToUnlock="HAT_UNLOCK_CHECKLIST", rewardOnDuplicateId="REWARD_DUPLICATE_PRIZE"),
        "WORLD": dict(howToUnlock=f"hat_unlock_world_{int(row['world']):03}"),
        "DOWNLOAD": dict(howToUnlock="HAT_UNLOCK_DOWNLOAD_TUMBLETT", urlDownload=HAT_DOWNLOAD_LINK),
    }[source]


def hats():
    for order, row in enumerate(data_sheet("hats")):
        name, picture = f"HAT_{row['hat']}", f"hat_{row['hat']}"
        yield dict(id=name, collectionAsset=f"Hats/Shelf/{picture}", uiAsset=f"Hats/Worn/{picture}",
                   minigameAsset=f"MiniGame/Claws/{picture}", name=f"{name}_name", description=f"{name}_description",
                   buyPrice=NOT_FOR_CURRENCY, buyCurrency="COIN", sortOrder=order, rarity="COMMON",
                   machineId=machine_id(row["world"])) | hat_offer(row)


def hat_rewards():
    for row in data_sheet("hats"):
        pools = {"GACHA": "REWARD_HAT_GACHA", "TASKS": "REWARD_TASK_ALL", "WORLD": unlock_reward_id(row["world"])}
        if pool := pools.get(row["source"]):
            yield dict(rewardId=pool, type="HAT", itemId=f"HAT_{row['hat']}", weight=WON_HAT_WEIGHT, quantity=1)


def items(prize):
    """The types and ids that a prize stands for: a name in prizes.csv, a hat, or a pattern of toy ids."""
    if prize in PRIZES:
        return [PRIZES[prize]]
    if prize.startswith("HAT_"):
        return [dict(type="HAT", itemId=prize)]
    if matches := [dict(type="TOY", itemId=toy["id"]) for toy in toys() if fnmatchcase(toy["id"], prize)]:
        return matches
    raise ValueError(f'there is no prize "{prize}"')


def wheel_pool(column):
    return f"REWARD_SPIN_{column.upper()}"


def rewards():
    yield from hat_rewards()
    pool = None
    for row in data_sheet("rewards"):
        pool = row["rewardId"] or pool
        for item in items(row["prize"]):
            yield dict(item, rewardId=pool, weight=row["weight"], quantity=row["quantity"])
    for column in (f"{kind}_{tier}" for tier in WHEEL_TIERS for kind in ("free", "ad")):
        for row in data_sheet("wheel"):
            yield dict(PRIZES[row["prize"]], rewardId=wheel_pool(column), weight=row[column], quantity=row["quantity"])


def daily_spins():
    for tier in WHEEL_TIERS:
        yield dict(id=f"SPIN_{tier}", amountOfToys=tier, rewardId=wheel_pool(f"free_{tier}"),
                   adRewardId=wheel_pool(f"ad_{tier}"))


def task_types():
    for kind in dict.fromkeys(row["taskType"] for row in data_sheet("rows/Task")):
        key = "all_tasks" if kind == "COMPLETED_TASK" else kind.lower()
        yield dict(taskType=kind, title=f"popup_daily_task_title_{key}",
                   description=f"popup_daily_task_description_{key}", icon=f"Icons/task_{kind.lower()}")


def products():
    for row in data_sheet("products"):
        price = dict(chargesType="PREMIUM")
        if row["gemPrice"]:
            price = dict(chargesType="GEM", chargesAmount=row["gemPrice"], chargesPrefab="Icons/gem")
        yield dict(price, id=PRODUCT_PREFIX + row["product"], givenName=row["givenName"], givenType=row["givenType"],
                   givenAmount=row["givenAmount"], givenPrefab=row["picture"], descriptionBuy=row["description"],
                   itemPrefab=row["row"] and f"Store/StoreItem{row['row']}")


def currencies():
    for row in data_sheet("currencies"):
        picture = row.pop("picture")
        yield dict(row, name=row["id"], assetPath=picture, collectionAssetPath=picture, atlasName=picture)


LISTS = {
    "Hat": hats,
    "Reward": rewards,
    "DailySpin": daily_spins,
    "TaskTypeConfig": task_types,
    "IAP": products,
    "Currency": currencies,
}
