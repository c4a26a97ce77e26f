#pragma once

#include <map>
#include <string>

struct CurrenciesDicticionary {
    // The plain name of each currency id.
    static inline const std::map<std::string, std::string, std::less<>> names{
        {"COIN", "Coins"}, {"GEM", "Gems"}, {"PREMIUM", "Real money"}};
};
