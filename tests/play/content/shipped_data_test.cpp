/*
 * Checks the shipped tables against the pictures, templates and texts they name, and a save
 * against tables that lack its ids. Two tests pour string fields from many rows into one set
 * through Gather, then look up each distinct value and print it on failure. The template test
 * walks the engine's own list of paths instead and builds each one. The last test goes from player
 * data to the tables, and plays on to show that the game still works.
 */
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/data/dao.h"
#include "services/localization/localization_manager.h"
#include "support/play_test.h"

namespace {

using ShippedDataTest = PlayTest;

// The values of these fields in every row, less the empty ones.
template <class Row, class... Fields>
void Gather(std::set<std::string>& values, const std::vector<Row>& rows, Fields... fields) {
    // The pack expands into one initializer list, so a row passed with three field pointers
    // inserts three strings at once. Equal values from different rows collapse into one entry.
    for (const Row& row : rows) values.insert({row.*fields...});
    // A set holds the empty string at most once, so one erase after the loop is enough. A blank
    // field means there is nothing to look up.
    values.erase("");
}

TEST_F(ShippedDataTest, EveryPathNamesAPictureOrATemplate) {
    Launch();
    const Datamodel& data = DAO::Data();
    std::set<std::string> paths;
    Gather(paths, data.Areas.Machine, &::Machine::clawMachineAssetPath, &::Machine::backgroundAssetPath,
           &::Machine::slotAssetPath, &::Machine::WorldContainerPrefab, &::Machine::worldBackgroundPrefab,
           &::Machine::mainSceneStickerIconPrefab, &::Machine::resetCurrencyPrefab);
    Gather(paths, data.Items.Egg, &Egg::assetPath, &Egg::minigameAsset);
    Gather(paths, data.Items.Coin, &Coin::assetPath, &Coin::minigameAsset);
    Gather(paths, data.Items.Gem, &Gem::assetPath, &Gem::minigameAsset);
    Gather(paths, data.Items.Pinata, &Pinata::minigameAsset, &Pinata::onUseVfx, &Pinata::OnDestroyVfx);
    Gather(paths, data.Items.Toy, &Toy::asset, &Toy::minigameAsset);
    Gather(paths, data.Items.Hat, &Hat::collectionAsset, &Hat::uiAsset, &Hat::minigameAsset);
    Gather(paths, data.Puzzles.PuzzleConfig, &PuzzleConfig::puzzleContainerPrefab, &PuzzleConfig::puzzlePrefab);
    Gather(paths, data.Tasks.TaskTypeConfig, &TaskTypeConfig::icon);
    Gather(paths, data.MainScene.IndicatorIcons, &IndicatorIcons::prefab);
    Gather(paths, data.Store.IAP, &IAP::givenPrefab, &IAP::chargesPrefab, &IAP::itemPrefab);
    Gather(paths, data.Minigame.Currency, &Currency::assetPath, &Currency::collectionAssetPath, &Currency::atlasName);
    Gather(paths, data.Parameters.Languages, &Languages::flagPath);

    const std::vector<std::string> templates = engine::TemplatePaths();
    // The set does not record which kind of asset a column holds, so either answer counts: a
    // sprite under the path as written, or a registered template under its key form.
    for (const std::string& path : paths)
        EXPECT_TRUE(engine::Sprite::Exists(path) || engine::Contains(templates, engine::resources::Key(path))) << path;
}

// A builder logs each picture that it cannot find.
TEST_F(ShippedDataTest, EveryTemplateBuilds) {
    StartWith(Profile().TutorialDone());
    Node& hidden = engine::scenes::ActiveTop().AddChild("Hidden").SetActive(false);
    for (const std::string& path : engine::TemplatePaths()) {
        const Ref<Node> copy = Template(path).Instantiate(hidden);
        // A null copy fails here with its path, because the check stops before it asks the copy
        // for components.
        EXPECT_TRUE(copy && copy->GetInChildren<Component>()) << path;
    }
}

TEST_F(ShippedDataTest, EveryTextKeyHasAText) {
    Launch();
    const Datamodel& data = DAO::Data();
    std::set<std::string> keys;
    Gather(keys, data.Areas.Machine, &::Machine::machineName);
    Gather(keys, data.Items.Egg, &Egg::eggDescription);
    Gather(keys, data.Items.Toy, &Toy::name, &Toy::description);
    Gather(keys, data.Items.Hat, &Hat::name, &Hat::description, &Hat::howToUnlock);
    Gather(keys, data.Puzzles.PuzzleConfig, &PuzzleConfig::hintDescription, &PuzzleConfig::completeDescription);
    Gather(keys, data.Tasks.TaskTypeConfig, &TaskTypeConfig::title, &TaskTypeConfig::description);
    Gather(keys, data.Store.IAP, &IAP::givenName, &IAP::descriptionBuy);
    Gather(keys, data.Minigame.Boost, &Boost::title_key, &Boost::description_key);
    Gather(keys, data.Minigame.Currency, &Currency::titleKey, &Currency::descriptionKey);
    Gather(keys, data.Parameters.Notification, &Notification::title, &Notification::message);
    Gather(keys, data.Parameters.Languages, &Languages::localization_key);

    // An empty result and the key itself in lower case both count as no text.
    for (const std::string& key : keys)
        EXPECT_THAT(Localize(key), testing::Not(testing::AnyOf("", engine::ToLower(key)))) << key;
}

TEST_F(ShippedDataTest, ASaveThatNamesRowsTheDataLacksIsStillPlayable) {
    StartWith(Profile().TutorialDone().Hat("HAT_999").EggInSlot(0, "EGG_999").Toys(9, 3).Record([](PlayerData& player) {
        player.currentMachine = "MACHINE_0009";
        player.piecesIndexesPerPuzzle["NO_PUZZLE"] = {0};
        // The eggs are filed under the first machine while the save names another as current, so
        // they come into play when the game falls back to the first.
        player.itemsInTheMachineByMachine[::Machine::kFirstId] = {
            {.quaternionW = 1, .itemType = "Egg", .dataId = "EGG_999"},
            {.quaternionW = 1, .itemType = "Egg", .dataId = "EGG_001"}};
    }));
    GrabNearest("Egg");
    // Slot 0 was saved with EGG_999, so EGG_001 can land there only once the unknown egg has given
    // it up.
    WaitUntil([] { return Player().elementsInSlot[0] && Player().elementsInSlot[0]->element == "EGG_001"; });
}

}  // namespace
