#pragma once

#include "foundation/data/rows/parameters.h"
#include "progression/catalogs/catalog.h"

enum class AchievementType { TOY_COLLECTED };

// Looks achievements up. Without a game service to report them to, granting one does nothing.
class AchievementsManager : public Catalog<AchievementsManager, Achievement> {
public:
    const Achievement* GetAchievement(const std::string& id) { return FindRow(All(), &Achievement::id, id); }
    const Achievement* GetAchievementByTypeAndAmount(AchievementType type, int amount);
    Rows<Achievement> GetPreviousAchievementsByAmount(const Achievement& achievement);

    void TryToGrantAchievement(AchievementType type, int amount);
    void TryToGrantAchievement(const Achievement& /*achievement*/) {}

private:
    Rows<Achievement> LoadRows() const override { return Achievement::GetAll(); }
};
