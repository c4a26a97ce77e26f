/*
 * Checks the loaded data at two levels. RequireEssentials throws at the first lack, which keeps
 * DAO from becoming ready, while FindDataFaults gathers its findings as texts, which DAO only
 * logs. The latter runs a Checker, whose checks name a row with At and then call the Expect
 * helpers, which put that name in front of the fault. RequireEssentials has to pass first, because
 * some checks read required Config values and would throw without them.
 */
#include "foundation/data/data_check.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/strings.h"
#include "foundation/data/datamodel.h"
#include "progression/catalogs/daily_task_manager.h"

namespace {

// Each of these must be present and parse as a whole number. The keys in kRequiredTexts need only
// be present, so an empty text passes.
constexpr std::array kRequiredNumbers{
    "minimum_pain_point",
    "maximum_pain_point",
    "chest_timer_time",
    "premium_chest_timer",
    "hat_gacha_spin_amount_tickets",
    "hat_gacha_spin_amount_gems",
    "daily_spin_ad_spins_limit",
    "puzzles_unlock_amount_of_toys",
    "max_random_number_to_get_toys",
    "first_ad_spawn_seconds",
    "ad_spawn_seconds_min",
    "ad_spawn_seconds_max",
    "ad_spawn_v2_seconds_to_show",
    "spam_rate_us_message",
    "coins_per_ad",
    "coins_per_game",
    "coins_multiplier",
};
constexpr std::array kRequiredTexts{
    "hat_gacha_spin_ticket_currency_name", "hat_gacha_spin_reward_name", "tutorial_toy_1",   "tutorial_toy_2",
    "toys_amount_for_1st_puzzle_piece",    "android_store_url",          "amazon_store_url",
};
// An egg's rarity must be one of these, and CheckEggTimes wants a time for each, so a rarity added
// here also demands a new EggTime row in every tier of every machine.
constexpr std::array kRarities{"COMMON", "RARE", "EPIC", "LEGENDARY"};
constexpr std::size_t kFieldsOfSpinWheel = 8;

// The result refers to the data's own row and is valid as long as the data is. When a key occurs
// twice, the first row counts.
const std::string& RequiredValue(const Datamodel& data, std::string_view key) {
    if (const Config* config = FindRow(data.Parameters.Config, &Config::key, key)) return config->value;
    throw DataError(fmt::format("Config \"{}\" is missing", key));
}

class Checker {
public:
    explicit Checker(const Datamodel& data) : data_(data) {}

    std::vector<std::string> Run() {
        CheckUniqueIds();
        for (const Machine& machine : data_.Areas.Machine) CheckMachine(machine);
        for (const ContentData& content : data_.Areas.ContentData) CheckContent(content);
        for (const Egg& egg : data_.Items.Egg) CheckEgg(egg);
        for (const Reward& reward : data_.Rewards.Reward) CheckReward(reward);
        CheckCollectibles();
        CheckRewardSources();
        CheckDailyFeatures();
        CheckStore();
        // Without the move the member would be copied. Its content is unspecified afterwards, so a
        // Checker serves for a single Run.
        return std::move(faults_);
    }

private:
    // Names the row that the following checks are about.
    void At(std::string_view table, std::string_view id) { row_ = fmt::format("{} {}", table, id); }

    // Records the fault and carries on, so that one run can report many. A formatted text is built
    // by the caller even when the check holds.
    void Expect(bool holds, std::string_view fault) {
        if (!holds) faults_.push_back(fmt::format("{}: {}", row_, fault));
    }

    // Formats its message only on failure. An empty id counts as missing like any other, so
    // optional fields are tested for emptiness before they get here.
    void ExpectFound(bool found, std::string_view kind, const std::string& id) {
        if (!found) Expect(false, fmt::format("there is no {} \"{}\"", kind, id));
    }

    template <class Row>
    void ExpectRow(const std::vector<Row>& list, std::string_view kind, const std::string& id) {
        ExpectFound(FindRow(list, &Row::id, id), kind, id);
    }

    void ExpectMachine(const std::string& id) { ExpectRow(data_.Areas.Machine, "machine", id); }
    void ExpectPool(const std::string& id) { ExpectFound(pools_.First(id), "reward pool", id); }

    // An id with no rows of its own is taken for a pool.
    void ExpectDuplicateReward(const std::string& id) {
        if (!id.empty() && !FindRow(data_.Items.EggRewardOnDuplicate, &EggRewardOnDuplicate::id, id)) ExpectPool(id);
    }

    // A price in any other currency would never be charged.
    void ExpectPriceCurrency(const std::string& currency) {
        Expect(currency == "COIN" || currency == "GEM",
               fmt::format("the currency \"{}\" is not COIN or GEM", currency));
    }

    // Reports the second and later rows that share a value, not the first. The set holds views
    // into the rows' strings, which stay put during the check. A row is named by its id even when
    // another field is compared: two hats with one minigameAsset are reported under the later
    // hat's id.
    template <class Row>
    void ExpectUnique(std::string_view table, const std::vector<Row>& list, std::string Row::*field = &Row::id) {
        std::set<std::string_view> seen;
        for (const Row& row : list) {
            if (seen.insert(row.*field).second) continue;
            At(table, row.id);
            Expect(false, fmt::format("an earlier row has \"{}\" too", row.*field));
        }
    }

    void CheckUniqueIds() {
        ExpectUnique("Machine", data_.Areas.Machine);
        ExpectUnique("Egg", data_.Items.Egg);
        ExpectUnique("Toy", data_.Items.Toy);
        ExpectUnique("Hat", data_.Items.Hat);
        ExpectUnique("Hat", data_.Items.Hat, &Hat::minigameAsset);
        ExpectUnique("PuzzleConfig", data_.Puzzles.PuzzleConfig);
        ExpectUnique("Task", data_.Tasks.Task);
        ExpectUnique("IAP", data_.Store.IAP);
    }

    void CheckMachine(const Machine& machine) {
        At("Machine", machine.id);
        ExpectPriceCurrency(machine.resetCurrency);
        if (!machine.rewardIdOnUnlock.empty()) ExpectPool(machine.rewardIdOnUnlock);
        Expect(!machine.isTimeLimited() || machine.HasReadableWindow(),
               "its time window is not yyyy-MM-ddTHH:mm:ss, so it is closed");
        Expect(FindRow(RowsWhere(data_.Areas.ResetContentTime, &ResetContentTime::machineId, machine.id),
                       &ResetContentTime::amountOfToys, 0),
               "it has no ResetContentTime of tier 0");
        CheckContentTiers(machine);
        CheckEggTimes(machine);
    }

    // One egg that can yield a piece is enough, and machines without a puzzle return before that
    // step. Groups() is ordered by tier, so the group before the last is the second highest: with
    // tiers 0, 5 and 12, the contents of tier 5 are examined.
    void CheckContentTiers(const Machine& machine) {
        // The index keeps pointers to the data's rows and not to the temporary list, so the list
        // may vanish at the end of this statement.
        const RowIndex byTier(RowsWhere(data_.Areas.ContentData, &ContentData::id, machine.contentDataId),
                              &ContentData::amountOfToys);
        Expect(byTier.First(0), "it has no ContentData of tier 0");
        // This return has to come before std::next below: with a single tier that would give the
        // end of the map, which must not be dereferenced.
        if (byTier.Groups().size() < 2) return Expect(false, "it has fewer than two tiers of ContentData");
        if (!FindRow(data_.Puzzles.PuzzleConfig, &PuzzleConfig::machineId, machine.id)) return;

        const Rows<ContentData>& untilPuzzlesAreDone = std::next(byTier.Groups().rbegin())->second;
        Expect(
            std::ranges::any_of(untilPuzzlesAreDone, [this](const auto* content) { return CanYieldPiece(*content); }),
            "no egg of its second-highest tier yields puzzle pieces");
    }

    // The egg's duplicate id may name rows of EggRewardOnDuplicate or a pool, so the pools of
    // those rows and the id itself are all tried. An id that is no pool does no harm, since
    // pools_.All gives an empty list for it. Tiers are ignored here: a PUZZLE reward in the pool
    // of any one row is enough. Content whose entityId is no egg, such as a coin's, counts as no.
    bool CanYieldPiece(const ContentData& content) const {
        const Egg* egg = FindRow(data_.Items.Egg, &Egg::id, content.entityId);
        if (!egg) return false;
        auto poolIds =
            Column(RowsWhere(data_.Items.EggRewardOnDuplicate, &EggRewardOnDuplicate::id, egg->eggRewardOnDuplicateId),
                   &EggRewardOnDuplicate::rewardOnDuplicate);
        poolIds.push_back(egg->eggRewardOnDuplicateId);
        return std::ranges::any_of(poolIds, [this](const std::string& id) {
            return FindRow(pools_.All(id), &Reward::type, "PUZZLE") != nullptr;
        });
    }

    // Each tier needs exactly one row per rarity, so gaps and doubles are both reported: tiers 0
    // and 10 need 8 rows between them. With no rows at all only the tier 0 fault appears, since
    // all_of holds for an empty list and the loop has no tier to visit.
    void CheckEggTimes(const Machine& machine) {
        const auto rows = RowsWhere(data_.Items.EggTime, &EggTime::machineId, machine.id);
        const RowIndex byTier(rows, &EggTime::toysUnlockedAmount);
        Expect(byTier.First(0), "it has no EggTime of tier 0");
        Expect(std::ranges::all_of(rows, [](const EggTime* row) { return row->timeMin <= row->timeMax; }),
               "an EggTime's range runs backwards");
        for (const auto& [tier, times] : byTier.Groups()) {
            for (const char* rarity : kRarities) {
                Expect(RowsWhere(times, &EggTime::rarity, rarity).size() == 1,
                       fmt::format("it needs one EggTime for tier {}, {}", tier, rarity));
            }
        }
    }

    // A PINATA passes without a look at its entityId. The last line is reached only by types not
    // handled above it, so it reports the remaining ones as unknown.
    void CheckContent(const ContentData& content) {
        At("ContentData", content.id);
        if (content.entityType == "EGG") return ExpectRow(data_.Items.Egg, "egg", content.entityId);
        if (content.entityType == "COIN") return ExpectRow(data_.Items.Coin, "coin", content.entityId);
        if (content.entityType == "GEM") return ExpectRow(data_.Items.Gem, "gem", content.entityId);
        ExpectFound(content.entityType == "PINATA", "entity type", content.entityType);
    }

    void CheckEgg(const Egg& egg) {
        At("Egg", egg.id);
        ExpectFound(std::ranges::count(kRarities, egg.rarity) > 0, "rarity", egg.rarity);
        ExpectDuplicateReward(egg.eggRewardOnDuplicateId);

        // The machine's id is the first part of assetPath in capitals: farm/egg_1 belongs to FARM.
        const std::string machineId = engine::ToUpper(engine::Split(egg.assetPath, "/").front());
        Expect(FindRow(data_.Areas.Machine, &Machine::id, machineId),
               "its assetPath does not begin with a machine's id");

        const auto toys = RowsWhere(RowsWhere(data_.Items.Toy, &Toy::machineId, machineId), &Toy::checklist, 0);
        const auto counts = Column(eggContent_.All(egg.contentId), &EggContent::amountOfToys);
        const std::set<int> served(counts.begin(), counts.end());
        // Owning no toy and owning all of them both count, hence the <=: a machine with 3 hatching
        // toys needs rows for 0, 1, 2 and 3. The first gap ends the check, so an egg reports at
        // most one missing count.
        for (int owned = 0; owned <= std::ssize(toys); ++owned) {
            if (!served.contains(owned))
                return Expect(false, fmt::format("it has no EggContent for {} owned toys", owned));
        }
    }

    // COIN and COINS are two spellings of one type, as are GEM and GEMS. A PUZZLE reward passes
    // without its itemId being looked up.
    void CheckReward(const Reward& reward) {
        At("Reward", reward.rewardId);
        if (reward.type == "TOY") return ExpectRow(data_.Items.Toy, "toy", reward.itemId);
        if (reward.type == "HAT") return ExpectRow(data_.Items.Hat, "hat", reward.itemId);
        if (reward.type == "COIN" || reward.type == "COINS") return ExpectRow(data_.Items.Coin, "coin", reward.itemId);
        if (reward.type == "GEM" || reward.type == "GEMS") return ExpectRow(data_.Items.Gem, "gem", reward.itemId);
        if (reward.type == "INGAMECURRENCY") return ExpectRow(data_.Minigame.Currency, "currency", reward.itemId);
        ExpectFound(reward.type == "PUZZLE", "reward type", reward.type);
    }

    void CheckCollectibles() {
        for (const Toy& toy : data_.Items.Toy) {
            At("Toy", toy.id);
            ExpectMachine(toy.machineId);
            ExpectDuplicateReward(toy.rewardOnDuplicateId);
        }
        // A hat may do without a machine or a product, so these are looked up only when given,
        // whereas a toy's machine is required. The currency matters only for a price above zero,
        // because a hat that no currency buys has a negative one.
        for (const Hat& hat : data_.Items.Hat) {
            At("Hat", hat.id);
            if (!hat.machineId.empty()) ExpectMachine(hat.machineId);
            if (!hat.iap.empty()) ExpectRow(data_.Store.IAP, "product", hat.iap);
            if (hat.buyPrice > 0) ExpectPriceCurrency(hat.buyCurrency);
            ExpectDuplicateReward(hat.rewardOnDuplicateId);
        }
        for (const PuzzleConfig& puzzle : data_.Puzzles.PuzzleConfig) {
            At("PuzzleConfig", puzzle.id);
            ExpectMachine(puzzle.machineId);
            Expect(puzzle.columns > 0 && puzzle.rows > 0, "it has no pieces");
        }
        for (const char* key : {"tutorial_toy_1", "tutorial_toy_2"}) {
            At("Config", key);
            ExpectRow(data_.Items.Toy, "toy", RequiredValue(data_, key));
        }
    }

    void CheckRewardSources() {
        for (const EggRewardOnDuplicate& row : data_.Items.EggRewardOnDuplicate) {
            At("EggRewardOnDuplicate", row.id);
            ExpectPool(row.rewardOnDuplicate);
            // The group of rows with this id needs a tier 0 somewhere. The test runs for each row,
            // so a group of three without one is reported three times.
            ExpectTierZero(RowsWhere(data_.Items.EggRewardOnDuplicate, &EggRewardOnDuplicate::id, row.id),
                           &EggRewardOnDuplicate::amountOfToys);
        }
        for (const Pinata& pinata : data_.Items.Pinata) {
            At("Pinata", pinata.id);
            ExpectPool(pinata.rewardId);
        }
        for (const CompletedPuzzleForMachine& row : data_.Puzzles.CompletedPuzzleForMachine) {
            At("CompletedPuzzleForMachine", row.machineId);
            ExpectMachine(row.machineId);
            ExpectPool(row.reward);
        }
        At("Config", "hat_gacha_spin_reward_name");
        ExpectPool(RequiredValue(data_, "hat_gacha_spin_reward_name"));
        At("Table", "AdCoinsPerToys");
        ExpectTierZero(data_.Parameters.AdCoinsPerToys, &AdCoinsPerToys::amountOfToys);
    }

    template <class List, class Row>
    void ExpectTierZero(const List& list, int Row::*tier) {
        Expect(FindRow(list, tier, 0), "it has no row of tier 0");
    }

    void CheckDailyFeatures() {
        At("Table", "DailySpin");
        ExpectTierZero(data_.Rewards.DailySpin, &DailySpin::amountOfToys);
        // Both pools of a spin need exactly as many rows as the wheel has fields, so 7 and 9 are
        // faults alike.
        for (const DailySpin& spin : data_.Rewards.DailySpin) {
            At("DailySpin", spin.id);
            for (const std::string& pool : {spin.rewardId, spin.adRewardId}) {
                Expect(pools_.All(pool).size() == kFieldsOfSpinWheel,
                       fmt::format("the pool \"{}\" needs {} rows", pool, kFieldsOfSpinWheel));
            }
        }
        At("Table", "Task");
        // Task groups count from 1, so the loop includes its upper bound. One task in each group
        // is enough to pass.
        for (int group = 1; group <= DailyTaskManager::kTasksPerDay; ++group) {
            ExpectFound(FindRow(data_.Tasks.Task, &Task::taskGroup, group), "group", std::to_string(group));
        }
        for (const Task& task : data_.Tasks.Task) {
            At("Task", task.id);
            ExpectPool(task.rewardId);
            ExpectFound(FindRow(data_.Tasks.TaskTypeConfig, &TaskTypeConfig::taskType, task.taskType), "task type",
                        task.taskType);
        }
    }

    // PREMIUM is real money and therefore exempt from the rule for currencies. What a product
    // gives may be COIN, GEM or a minigame currency, and anything else must be a pool, so a
    // misspelt currency shows up as a missing reward pool.
    void CheckStore() {
        for (const IAP& product : data_.Store.IAP) {
            At("IAP", product.id);
            if (product.chargesType != "PREMIUM") ExpectPriceCurrency(product.chargesType);
            const std::string& given = product.givenType;
            if (given != "COIN" && given != "GEM" && !FindRow(data_.Minigame.Currency, &Currency::id, given))
                ExpectPool(given);
        }
        for (const Boost& boost : data_.Minigame.Boost) {
            At("Boost", boost.id);
            ExpectRow(data_.Minigame.Currency, "currency", boost.currencyName);
            ExpectTierZero(RowsWhere(data_.Minigame.Boost, &Boost::id, boost.id), &Boost::currentMachineUnlockedToys);
        }
    }

    // This has to stay above the two indexes: members are initialised in the order of their
    // declaration, and both indexes read it.
    const Datamodel& data_;
    const RowIndex<Reward> pools_{data_.Rewards.Reward, &Reward::rewardId};
    const RowIndex<EggContent> eggContent_{data_.Items.EggContent, &EggContent::eggContentId};
    std::string row_;
    std::vector<std::string> faults_;
};

}  // namespace

// Stops at the first lack, so data with several of them names one per start.
void RequireEssentials(const Datamodel& data) {
    for (const char* key : kRequiredTexts) RequiredValue(data, key);
    for (const char* key : kRequiredNumbers) {
        if (!engine::ParseInt(RequiredValue(data, key)))
            throw DataError(fmt::format("Config \"{}\" is not a whole number", key));
    }
    if (!FindRow(data.Areas.Machine, &Machine::id, Machine::kFirstId))
        throw DataError(fmt::format("Machine {} is missing", Machine::kFirstId));
    if (data.Internationalization.Localization.empty()) throw DataError("there are no Localization rows");
}

// The Checker lives only for this call. The returned texts are strings of their own and outlive
// it.
std::vector<std::string> FindDataFaults(const Datamodel& data) {
    return Checker(data).Run();
}
