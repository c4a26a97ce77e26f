/*
 * Keeps the refused addresses as one JSON record in the preferences, stamped with a digest of the
 * configuration and the number of the decoding rules. Loading compares both stamps and starts an
 * empty list when either differs, while each new address rewrites the whole record.
 */
#include "services/cross_promo/refused_pictures.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/render/bitmap.h"
#include "platform/cipher.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace BrasswickCrossPromo {

RefusedPictures RefusedPictures::For(const CrossPromoConfig& config) {
    const std::string digest = platform::cipher::ToHex(platform::cipher::Sha256(engine::ToJsonText(config)));
    RefusedPictures stored;
    try {
        stored = engine::FromJsonText<RefusedPictures>(Prefs().GetString(PlayPrefsKey, "{}"));
    } catch (const engine::JsonError&) {
        // Taken as none: at worst each picture is fetched and refused once more.
    }
    if (stored.configuration == digest && stored.decodingRules == engine::Bitmap::kDecodingRules) return stored;
    // The fresh record is not written here. Until the first Add, the outdated one stays in the
    // preferences and is turned down again at each load.
    return {.configuration = digest, .addresses = {}, .decodingRules = engine::Bitmap::kDecodingRules};
}

bool RefusedPictures::Contains(const std::string& address) const {
    return std::ranges::find(addresses, address) != addresses.end();
}

void RefusedPictures::Add(const std::string& address) {
    if (Contains(address)) return;
    addresses.push_back(address);
    Prefs().SetString(PlayPrefsKey, engine::ToJsonText(*this));
    Prefs().Flush();
}

}  // namespace BrasswickCrossPromo
