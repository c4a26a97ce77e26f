/*
 * Finds eggs, the rows of their contents and the rewards given for duplicates, using an index for
 * each of the three tables. An egg leads to its content rows through contentId, so eggs that name
 * the same contentId share the same rows. The Prefetch methods call the index getters only to have
 * the indexes ready before the first query.
 */
#include "foundation/data/rows/eggs.h"

#include "engine/core/lists.h"
#include "foundation/data/row_cache.h"
#include "foundation/utils/utils.h"
#include "progression/catalogs/toy_manager.h"

namespace {

const auto& EggsById() {
    return IndexBy<&Egg::id>(DAO::Data().Items.Egg);
}

const auto& DuplicateRewardsById() {
    return IndexBy<&EggRewardOnDuplicate::id>(DAO::Data().Items.EggRewardOnDuplicate);
}

}  // namespace

void Egg::Prefetch() {
    EggsById();
    DuplicateRewardsById();
}

const Egg* Egg::GetEgg(const std::string& eggId) {
    return EggsById().First(eggId);
}

std::vector<std::string> Egg::GetContentIdForListOfEggs(const std::vector<std::string>& eggs) {
    std::vector<std::string> contentIds;
    for (const std::string& eggId : eggs) {
        // Unknown egg ids are skipped, so the result can be shorter than the input and its
        // positions need not match.
        if (const Egg* egg = GetEgg(eggId)) contentIds.push_back(egg->contentId);
    }
    return contentIds;
}

const EggRewardOnDuplicate* Egg::GetEggRewardOnDuplicate(const std::string& eggRewardOnDuplicateId, int toysOwned) {
    if (eggRewardOnDuplicateId.empty()) return nullptr;
    if (toysOwned == -1) toysOwned = ToyManager::Instance()->GetOwnedToysByMachineCount();
    // Rows above the count drop out, and so do those with a negative amountOfToys. With rows at 0,
    // 5 and 10 and 7 toys, the draw is between the rows at 0 and 5.
    return Utils::PickAny(engine::Filter(DuplicateRewardsById().All(eggRewardOnDuplicateId), [&](const auto* row) {
        return row->amountOfToys >= 0 && row->amountOfToys <= toysOwned;
    }));
}

const RowIndex<EggContent>& EggContent::GetAllEggContent() {
    return IndexBy<&EggContent::eggContentId>(DAO::Data().Items.EggContent);
}

void EggContent::Init() {
    GetAllEggContent();
}

const Rows<EggContent>& EggContent::GetListOfEggcontent(const Egg& egg) {
    return GetAllEggContent().All(egg.contentId);
}

Rows<EggContent> EggContent::GetContetnOfEgg(const std::string& eggId) {
    const Egg* egg = Egg::GetEgg(eggId);
    return egg ? GetListOfEggcontent(*egg) : Rows<EggContent>();
}

int EggContent::GetAmountOfContentForEgg(const std::string& eggId) {
    // Counts the content rows, not the egg's contentAmount field; an unknown egg gives 0.
    return static_cast<int>(GetContetnOfEgg(eggId).size());
}

std::map<std::string, Rows<EggContent>> EggContent::GetContentOfAllEgg() {
    std::map<std::string, Rows<EggContent>> content;
    // Eggs without content rows are listed too, with an empty list. If an id occurs twice, emplace
    // keeps the first egg's rows.
    for (const Egg& egg : DAO::Data().Items.Egg) content.emplace(egg.id, GetListOfEggcontent(egg));
    return content;
}

std::map<std::string, int> EggContent::GetAmountOfAllEggs() {
    std::map<std::string, int> amounts;
    for (const auto& [eggId, rows] : GetContentOfAllEgg()) amounts[eggId] = static_cast<int>(rows.size());
    return amounts;
}
