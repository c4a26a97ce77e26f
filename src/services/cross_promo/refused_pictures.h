#pragma once

#include <string>
#include <vector>

#include "services/cross_promo/cross_promo_data.h"

namespace BrasswickCrossPromo {

// The addresses of pictures that were refused for what they are, kept in the preferences across launches, so that
// none is fetched again while the configuration that offers it and the rules that refused it stay the same.
class RefusedPictures {
public:
    static constexpr char PlayPrefsKey[] = "CrossPromoManager.refusedPictures";

    // Those refused under this configuration; any that an earlier one offered are forgotten.
    static RefusedPictures For(const CrossPromoConfig& config);

    bool Contains(const std::string& address) const;
    void Add(const std::string& address);  // Stored at once.

    std::string configuration;  // A digest of the configuration's text.
    std::vector<std::string> addresses;
    int decodingRules = 0;  // Those of engine::Bitmap::Decode; none before they were kept.
    ENGINE_FIELDS(configuration, addresses, decodingRules)
};

}  // namespace BrasswickCrossPromo
