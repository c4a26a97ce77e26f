#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "framework/cheats/registry/cheat_value.h"

namespace OrvelFramework::Cheats {

struct CheatClassAttribute {
    std::string guid;
    std::string description;
};

struct CheatMethodAttribute {
    std::string guid;
    std::string description;
    bool isInternal = false;  // One of the framework's own, not the game's.
};

struct CheatParameter {
    std::string name;
    std::optional<std::string> defaultValue = {};  // As a text.
    std::string type = {};                         // The short name; MakeCheat fills it in.
};

struct CheatMethod {
    std::string name;
    CheatMethodAttribute attribute;
    std::vector<CheatParameter> parameters;
    std::function<void(const std::vector<CheatValue>&)> function;  // Takes one value a parameter, each of its type.
};

// The registry's entry for a class of cheats.
struct CheatClass {
    std::string name;
    CheatClassAttribute attribute;
    std::vector<CheatMethod> methods;
};

// Describes a static function, whose signature gives the parameters' types:
//
//     MakeCheat("GiveGems", &GiveGems, {"A81ED63A-...", "Give Gems"}, {{"amount"}})
template <class... Args>
CheatMethod MakeCheat(std::string name, void (*function)(Args...), CheatMethodAttribute attribute,
                      std::vector<CheatParameter> parameters = {}) {
    [[maybe_unused]] std::size_t next = 0;
    ((parameters.at(next++).type = ShortTypeName(std::decay_t<Args>{})), ...);
    const auto call = [function]([[maybe_unused]] const std::vector<CheatValue>& values) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            function(std::get<std::decay_t<Args>>(values.at(Index))...);
        }
        (std::index_sequence_for<Args...>());
    };
    return {std::move(name), std::move(attribute), std::move(parameters), call};
}

}  // namespace OrvelFramework::Cheats
