/*
 * Gathers the row types into one tree of plain lists that is converted from and to JSON as a
 * whole. DAO fills one Datamodel, and other code then reaches a list by group and name, as in
 * DAO::Data().Items.Egg. Lookups hand out pointers into these vectors, so a list must not grow,
 * shrink or be replaced once it is in use.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "foundation/data/rows/collectibles.h"
#include "foundation/data/rows/config.h"
#include "foundation/data/rows/content_data.h"
#include "foundation/data/rows/economy.h"
#include "foundation/data/rows/egg_time.h"
#include "foundation/data/rows/eggs.h"
#include "foundation/data/rows/languages.h"
#include "foundation/data/rows/machine_items.h"
#include "foundation/data/rows/machines.h"
#include "foundation/data/rows/parameters.h"
#include "foundation/data/rows/puzzles.h"
#include "foundation/data/rows/rewards.h"
#include "foundation/data/rows/tasks.h"

// The data lacks something that the game cannot do without.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// All of the game's static content. Each list is named after its row type, and its order matters.
struct Datamodel {
    // Each group is a type and a member of the same name. The leading :: is needed because a list
    // hides its row type inside the group: here Config is the list and ::Config the row.
    // ENGINE_FIELDS names the lists again for the JSON conversion, so a new list belongs there
    // too.
    struct Parameters {
        std::vector<::Notification> Notification;
        std::vector<::Languages> Languages;
        std::vector<::Route> Route;
        std::vector<::Achievement> Achievement;
        std::vector<::Passcode> Passcode;
        std::vector<::AdCoinsPerToys> AdCoinsPerToys;
        std::vector<::Config> Config;
        ENGINE_FIELDS(Notification, Languages, Route, Achievement, Passcode, AdCoinsPerToys, Config)
    } Parameters;

    struct Internationalization {
        std::vector<::Localization> Localization;
        std::vector<::WholeWord> WholeWord;
        ENGINE_FIELDS(Localization, WholeWord)
    } Internationalization;

    // Reward rows with the same rewardId form one pool, and other tables refer to the pool by that
    // id.
    struct Rewards {
        std::vector<::Reward> Reward;
        std::vector<::DailySpin> DailySpin;
        ENGINE_FIELDS(Reward, DailySpin)
    } Rewards;

    // A machine's ContentData rows are found through its contentDataId, its ResetContentTime rows
    // through its own id.
    struct Areas {
        std::vector<::Machine> Machine;
        std::vector<::MachineUnlockToast> MachineUnlockToast;
        std::vector<::ContentData> ContentData;
        std::vector<::ResetContentTime> ResetContentTime;
        ENGINE_FIELDS(Machine, MachineUnlockToast, ContentData, ResetContentTime)
    } Areas;

    // An egg's eggRewardOnDuplicateId names rows of EggRewardOnDuplicate or, when there are none,
    // a pool of Rewards directly.
    struct Items {
        std::vector<::Egg> Egg;
        std::vector<::EggRewardOnDuplicate> EggRewardOnDuplicate;
        std::vector<::Gem> Gem;
        std::vector<::Pinata> Pinata;
        std::vector<::PuzzleItem> PuzzleItem;
        std::vector<::Coin> Coin;
        std::vector<::EggTime> EggTime;
        std::vector<::EggContent> EggContent;
        std::vector<::Toy> Toy;
        std::vector<::Hat> Hat;
        std::vector<::EggDescription> EggDescription;
        ENGINE_FIELDS(Egg, EggRewardOnDuplicate, Gem, Pinata, PuzzleItem, Coin, EggTime, EggContent, Toy, Hat,
                      EggDescription)
    } Items;

    struct Puzzles {
        std::vector<::PuzzleConfig> PuzzleConfig;
        std::vector<::CompletedPuzzleForMachine> CompletedPuzzleForMachine;
        ENGINE_FIELDS(PuzzleConfig, CompletedPuzzleForMachine)
    } Puzzles;

    // A task's taskType has to match a TaskTypeConfig row.
    struct Tasks {
        std::vector<::Task> Task;
        std::vector<::TaskTypeConfig> TaskTypeConfig;
        ENGINE_FIELDS(Task, TaskTypeConfig)
    } Tasks;

    struct MainScene {
        std::vector<::IndicatorIcons> IndicatorIcons;
        ENGINE_FIELDS(IndicatorIcons)
    } MainScene;

    struct Store {
        std::vector<::IAP> IAP;
        ENGINE_FIELDS(IAP)
    } Store;

    // A boost's currencyName is the id of a Currency row.
    struct Minigame {
        std::vector<::Boost> Boost;
        std::vector<::Conversion> Conversion;
        std::vector<::Currency> Currency;
        ENGINE_FIELDS(Boost, Conversion, Currency)
    } Minigame;

    ENGINE_FIELDS(Parameters, Internationalization, Rewards, Areas, Items, Puzzles, Tasks, MainScene, Store, Minigame)

    static Datamodel FromJson(std::string_view text);  // Throws engine::JsonError.
    std::string ToJson() const;
};
