/*
 * Keeps the player's collection: toys with their free coins, hats, and the count of opened eggs
 * that leads up to a certain new toy. The methods work on the shared player record, in which toys
 * and hats are lists of ids. Some changes save the record themselves, such as those to hats, while
 * others, such as GrantItem and the egg counters, leave saving to the caller.
 */
#include <unordered_set>

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "foundation/data/rows/collectibles.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/achievements_manager.h"
#include "progression/catalogs/hat_manager.h"

PlayerManager::Ids PlayerManager::GetcollectedToys(const std::string& machine) const {
    return Column(OwnedAmong(Toy::GetAllToysPerMachine(machine)), &Toy::id);
}

Rows<Toy> PlayerManager::OwnedAmong(const Rows<Toy>& toys) const {
    // The set holds views into the record's own strings, so the list of collected toys must not
    // change while it is in use.
    const std::unordered_set<std::string_view> owned(player.collectedToys.begin(), player.collectedToys.end());
    return engine::Filter(toys, [&](const Toy* toy) { return owned.contains(toy->id); });
}

bool PlayerManager::HasItem(const std::string& itemId) const {
    return engine::Contains(player.collectedToys, itemId);
}

void PlayerManager::GrantItem(const std::string& itemId, bool grantToy, bool informToy) {
    // A toy already owned is ignored entirely: no second entry, no event and no achievement check.
    if (HasItem(itemId)) return;
    if (grantToy) player.collectedToys.push_back(itemId);
    // Without a listener the achievement check is skipped as well as the event.
    if (!informToy || !OnNewToyUnlockedInMachine.HasSubscribers()) return;
    OnNewToyUnlockedInMachine.Raise(player.currentMachine);
    // The count is taken after the toy was added, so it includes the new one.
    AchievementsManager::Instance()->TryToGrantAchievement(AchievementType::TOY_COLLECTED, GetCollectedToysCount());
}

void PlayerManager::GetFreeCoinsPerToy(const Toy& toy) {
    GrantCoins(toy.freeCoins);
    // The next payment is counted from the moment of collecting, not from when the last one fell
    // due.
    player.timeToGetCoinsPerToy[toy.id] = Now().AddSeconds(toy.timeToGetFreeCoins);
}

bool PlayerManager::ToyHasFreeCoins(const Toy& toy) const {
    // A toy without a timer has no free coins yet. A payment is due from the exact second of its
    // timer on.
    const DateTime* due = player.timeToGetCoinsPerToy.Find(toy.id);
    return toy.freeCoins > 0 && due && *due <= Now();
}

engine::DateTime PlayerManager::GetNextTimerWihtFreeCoins() const {
    const DateTime now = Now();
    DateTime next = DateTime::Max();
    for (const auto& [toyId, due] : player.timeToGetCoinsPerToy) {
        // Timers that have already run out are skipped. If they ended a minute ago, in 5 minutes
        // and in 9 minutes, the answer is the one in 5. With none ahead it is DateTime::Max().
        if (due > now) next = std::min(next, due);
    }
    return next;
}

bool PlayerManager::HasHat(const std::string& hatId) const {
    return engine::Contains(player.ownedHats, hatId);
}

void PlayerManager::GrantHat(const std::string& hatId, bool grantHat) {
    // Saves only if the hat was really added, so granting an owned hat changes nothing.
    if (grantHat && engine::AddUnique(player.ownedHats, hatId)) SavePlayer();
}

const Hat* PlayerManager::GetCurrentHatDefinition() const {
    return HatManager::Instance()->GetHat(player.currentHat);
}

bool PlayerManager::SetCurrentHat(const std::string& hatId) {
    // False tells the caller that the hat was already worn and nothing was saved.
    if (player.currentHat == hatId) return false;
    player.currentHat = hatId;
    SavePlayer();
    return true;
}

bool PlayerManager::IsHatSeen(const std::string& hat) const {
    return engine::Contains(player.hatsSeen, hat);
}

void PlayerManager::MarkHatSeen(const std::string& hat) {
    player.hatsSeen.push_back(hat);
    SavePlayer();
}

void PlayerManager::IncrementEggsOpened() {
    ++player.eggsOpened;
    // Unlike eggsOpened, this total is not set back by ResetPlayerPainPoint.
    ++player.eggsOpenedAllTime;
}

void PlayerManager::EnsurePainPoint() {
    // Draws a new value on every call, even if one is already set.
    player.painPoint =
        engine::random::Range(Config::GetInt("minimum_pain_point"), Config::GetInt("maximum_pain_point"));
}

void PlayerManager::ResetPlayerPainPoint() {
    EnsurePainPoint();
    // The count starts over together with the new limit, since the two are measured against each
    // other.
    player.eggsOpened = 0;
}
