/*
 * Gives each promoted game a folder and each of its pictures a path below it, and clears out what
 * the current list no longer names. Paths are assembled in one checked helper, so a bad id or file
 * name throws before the disk is asked about it. Cleanup walks the folders found on disk, not the
 * list, and so also reaches games that have left the list.
 */
#include "services/cross_promo/media_cache.h"

#include "engine/core/log.h"
#include "platform/files.h"

using platform::Files;

namespace BrasswickCrossPromo::media_cache {
namespace {

constexpr char ContentDirectory[] = "crosspromo";

std::string Root() {
    return Files().DataPath(ContentDirectory);
}

std::string Inside(const std::string& folder, const std::string& name) {
    if (!platform::IsPlainFileName(name)) throw std::invalid_argument(name + " is not a plain file name");
    return platform::JoinPath(folder, name);
}

void PruneFolder(const std::string& folder, const std::vector<CrossPromoMedia>& kept) {
    for (const std::string& file : Files().ListFiles(folder)) {
        // Only the file name counts here: a picture that is listed but not enabled keeps its file.
        if (std::ranges::count(kept, platform::FileName(file), &CrossPromoMedia::filename) > 0) continue;
        engine::log::Info("[CrossPromo] removing unused media: {}", file);
        Files().Delete(file);
    }
}

}  // namespace

std::string FolderOf(const CrossPromoPromotedApplication& app) {
    return Inside(Root(), app.id);
}

std::string PathOf(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    return Inside(FolderOf(app), media.filename);
}

bool CheckIfMediaFileDownloaded(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    return Files().Exists(PathOf(app, media));
}

void CleanupCrossPromoStorage(const std::vector<CrossPromoPromotedApplication>& apps) {
    for (const std::string& folder : Files().ListFolders(Root())) {
        const auto app = std::ranges::find(apps, platform::FileName(folder), &CrossPromoPromotedApplication::id);
        if (app != apps.end()) {
            PruneFolder(folder, app->media);
        } else {
            // An empty list keeps nothing, so each file found goes before the folder itself.
            PruneFolder(folder, {});
            Files().Delete(folder);
        }
    }
}

}  // namespace BrasswickCrossPromo::media_cache
