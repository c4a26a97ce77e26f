/*
 * Picks at random which game to advertise and which of its pictures to use. Both choices are made
 * in a single pass that remembers only the current pick and the running weight, with no list of
 * candidates. Games are drawn by weight and pictures with equal chances. The results point into
 * the caller's own data, so they last only as long as that data stays unchanged.
 */
#include "services/cross_promo/promo_choice.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/http.h"
#include "platform/native_bridge.h"

namespace BrasswickCrossPromo {
namespace {

namespace log = engine::log;

bool IsOfSize(const CrossPromoMedia& media, ImageSize size) {
    return media.imageSize == CrossPromoMedia::ImageSizeString(size);
}

bool IsCandidate(const CrossPromoPromotedApplication& app, ImageSize size) {
    if (CheckGooglePackageForInstall(app.googleId)) {
        log::Info("[CrossPromo] app {} won't be advertised as already installed", app.id);
        return false;
    }
    // A weight of zero or less is kept out of the draw, which also keeps the total in Displaces
    // above zero for the modulo.
    return app.weight > 0 && std::ranges::any_of(app.media, [&](const auto& media) { return IsOfSize(media, size); });
}

// One pass of a weighted draw: whether an entry displaces the one chosen among those before it.
bool Displaces(int weight, std::uint64_t& totalWeight) {
    // With weights 1 and then 3, the first entry always wins, as anything modulo 1 is 0. The
    // second raises the total to 4 and displaces it for remainders 0, 1 and 2, leaving chances of
    // 1/4 and 3/4.
    totalWeight += weight;
    return engine::random::Cosmetic().Next() % totalWeight < static_cast<std::uint64_t>(weight);
}

}  // namespace

const CrossPromoPromotedApplication* ChooseAppForAd(const CrossPromoCurrentApplication& config, ImageSize size) {
    if (config.crossSale.empty())
        log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
    const CrossPromoPromotedApplication* chosen = nullptr;
    std::uint64_t totalWeight = 0;
    for (const CrossPromoPromotedApplication& app : config.crossSale) {
        if (IsCandidate(app, size) && Displaces(app.weight, totalWeight)) chosen = &app;
    }
    return chosen;
}

const CrossPromoMedia* ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size) {
    const CrossPromoMedia* chosen = nullptr;
    std::uint64_t totalWeight = 0;
    for (const CrossPromoMedia& media : app.media) {
        if (media.enabled && IsOfSize(media, size) && Displaces(1, totalWeight)) chosen = &media;
    }
    return chosen;
}

bool CheckGooglePackageForInstall(const std::string& googlePackageName) {
    try {
        return platform::Native().IsAppInstalled(googlePackageName);
    } catch (const std::exception& failure) {
        log::Warning("[CrossPromo] can't test if {} app installed. Reason: {}", platform::ReplyStart(googlePackageName),
                     failure.what());
        // A failed test counts as not installed, so the game stays in the draw.
        return false;
    }
}

}  // namespace BrasswickCrossPromo
