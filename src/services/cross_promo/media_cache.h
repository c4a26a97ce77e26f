#pragma once

#include "services/cross_promo/cross_promo_data.h"

// The downloaded pictures: "crosspromo/<game id>/<file name>" in the data folder.
namespace BrasswickCrossPromo::media_cache {

// Each throws std::invalid_argument for a name that would lead out of the cache.
std::string FolderOf(const CrossPromoPromotedApplication& app);
std::string PathOf(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
bool CheckIfMediaFileDownloaded(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);

// Deletes every picture that none of these games lists.
void CleanupCrossPromoStorage(const std::vector<CrossPromoPromotedApplication>& apps);

}  // namespace BrasswickCrossPromo::media_cache
