/*
 * Finds achievements by type and amount, and passes a grant on only when a row matches both
 * exactly.
 */
#include "progression/catalogs/achievements_manager.h"

#include "engine/core/lists.h"

namespace {

// Indexed by AchievementType, so the names must keep the enum's order; at() throws for a type
// without one.
constexpr std::array kTypeNames{"TOY_COLLECTED"};

}  // namespace

const Achievement* AchievementsManager::GetAchievementByTypeAndAmount(AchievementType type, int amount) {
    return FindRow(RowsWhere(All(), &Achievement::type, kTypeNames.at(static_cast<int>(type))), &Achievement::amount,
                   amount);
}

Rows<Achievement> AchievementsManager::GetPreviousAchievementsByAmount(const Achievement& achievement) {
    return engine::Filter(All(), [&](const Achievement* other) {
        // The comparison is strict: for amount 10 among 5, 10 and 20, only 5 is returned.
        return other->type == achievement.type && other->amount < achievement.amount;
    });
}

void AchievementsManager::TryToGrantAchievement(AchievementType type, int amount) {
    if (const Achievement* achievement = GetAchievementByTypeAndAmount(type, amount))
        TryToGrantAchievement(*achievement);
}
