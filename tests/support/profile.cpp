/*
 * Collects edits to a player's record, preferences and build, and applies them later. The chained
 * calls only store functions, which run in the order they were added. Install runs the preference
 * and record edits and writes the save; Configure runs the build edits, and can do so again at
 * each launch. Since nothing happens at the call itself, arguments are captured by value.
 */
#include "support/profile.h"

#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "foundation/data/dao.h"
#include "foundation/player/tutorial_flags.h"
#include "foundation/save/migration_manager.h"
#include "foundation/save/save_file.h"
#include "framework/cheats/codes/http_password_request.h"
#include "platform/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"

Profile& Profile::TutorialDone() {
    constexpr int kAdultAge = 30;
    Pref(tutorial_flags::kFinished, 1).Pref(tutorial_flags::kEverFinished, 1).Pref("TutorialCoins", 1);
    Pref("HasShownGDPR", 1).Pref("PlayerAge", kAdultAge).Pref("CheckedPremiumUser", 1);
    return Record([](PlayerData& player) {
        player.tutorialDone = true;
        player.tutorialStep = PlayerData::kTutorialDoneStep;
    });
}

Profile& Profile::Coins(int amount) {
    return Record([=](PlayerData& player) { player.coins = amount; });
}

Profile& Profile::Gems(int amount) {
    return Record([=](PlayerData& player) { player.premiumCurrency = amount; });
}

Profile& Profile::Slots(int unlocked) {
    return Record([=](PlayerData& player) { player.freeSlotsAmount = unlocked; });
}

// Slots count from 0. The list is resized to its full length first, so that a late slot can be
// filled while earlier ones stay empty; `at` throws for a slot beyond kSlotCount.
Profile& Profile::EggInSlot(int slot, std::string eggId) {
    return Record([=](PlayerData& player) {
        player.elementsInSlot.resize(PlayerData::kSlotCount);
        player.elementsInSlot.at(slot) = PlayerSlotContains{.element = eggId, .index = slot};
    });
}

// Ids are the world times 1000 plus an index from 0: world 1 with a count of 3 gives TOY_1000 to
// TOY_1002. Toys are appended, so calls for several worlds add up.
Profile& Profile::Toys(int world, int count) {
    return Record([=](PlayerData& player) {
        for (int i = 0; i < count; ++i) player.collectedToys.push_back("TOY_" + std::to_string(world * 1000 + i));
    });
}

Profile& Profile::Hat(std::string hatId) {
    // The inner assignment puts the hat on, and its result is what goes into the owned list.
    return Record([=](PlayerData& player) { player.ownedHats.push_back(player.currentHat = hatId); });
}

Profile& Profile::Items(std::vector<std::string> ids) {
    return Record([ids](PlayerData& player) {
        constexpr int kPerRow = 5;
        constexpr float kSpacing = 0.9f, kOnFloor = -1.42f;
        const std::map<char, std::string> typeByInitial{{'E', "Egg"}, {'C', "Coin"}, {'G', "Gem"}, {'P', "Pinata"}};
        auto& items = player.itemsInTheMachineByMachine[player.currentMachine];
        for (int i = 0; i < std::ssize(ids); ++i) {
            // Columns run from -2 to 2 around the middle, five to a row. The eighth id, with i =
            // 7, lands in column 0 of row 1, at x = 0 and y = -1.42 + 0.9 = -0.52.
            const int column = i % kPerRow - kPerRow / 2, row = i / kPerRow;
            const engine::Vec3 at(column * kSpacing, kOnFloor + row * kSpacing, 0);
            // The type comes from the id's first letter, and `at` throws for a letter that is not
            // in the map.
            items.push_back(ItemPlayerData::From({at, {}, typeByInitial.at(ids[i].front()), ids[i]}));
        }
    });
}

// Later edits see what earlier ones did, so an edit that changes an egg in a slot must be added
// after EggInSlot.
Profile& Profile::Record(std::function<void(PlayerData&)> edit) {
    recordEdits_.push_back(std::move(edit));
    return *this;
}

Profile& Profile::Pref(std::string key, int value) {
    prefEdits_.push_back([=] { platform::Prefs().SetInt(key, value); });
    return *this;
}

Profile& Profile::Pref(std::string key, std::string value) {
    prefEdits_.push_back([=] { platform::Prefs().SetString(key, value); });
    return *this;
}

Profile& Profile::Setting(std::string name, std::string value) {
    buildEdits_.push_back([=] { platform::Settings().Set(name, value); });
    return *this;
}

Profile& Profile::StallsAreGivenUpAfter(int seconds) {
    // A client added later hides the shipped one.
    buildEdits_.push_back([=] {
        platform::Device::Current().Add<platform::HttpClient, platform::CurlHttp>(
            platform::StallPatience{.stallWindow = std::chrono::seconds(seconds)});
    });
    return *this;
}

Profile& Profile::CodesGiveUpAfter(std::chrono::milliseconds longest) {
    return Setting(HttpPasswordRequest::kLongestCodeSetting, std::to_string(longest.count()));
}

// The asset is parsed and overridden whenever Configure runs, so `edit` is called once per launch
// and must bear repeating.
Profile& Profile::Data(std::function<void(engine::Json&)> edit) {
    buildEdits_.push_back([=] {
        auto data = engine::Json::parse(engine::resources::Text(DAO::AssetPath()).value());
        edit(data);
        engine::resources::OverrideText(DAO::AssetPath(), data.dump());
    });
    return *this;
}

void Profile::Install() const {
    for (const auto& edit : prefEdits_) edit();
    // With no record edits no save is written at all, which differs from saving a default player.
    // Even Coins(0) is an edit, and produces a save.
    if (recordEdits_.empty()) return;
    PlayerData player;
    player.LastSavedTime = platform::Clock().Now();
    // The time and version are set before the edits run, so that a test can replace them, for
    // instance to pose as an older save.
    player.migrationVersion = MigrationManager::migrationVersion;
    for (const auto& edit : recordEdits_) edit(player);
    platform::Files().Write(SaveFile::Path(), SaveFile::Encrypt(player.ToJson()));
}

void Profile::Configure() const {
    for (const auto& edit : buildEdits_) edit();
}
