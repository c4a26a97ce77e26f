#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

struct RewardResponseData {
    std::string reply;
    int quantity = 0;
    std::string reward_type;
    std::string reward_name;
    ENGINE_FIELDS(reply, quantity, reward_type, reward_name)
};

// What the rewards server answers to a promotional code.
struct RewardResponse {
    int success = 0;
    std::string reply;
    std::string message;
    std::string game;
    std::optional<std::vector<RewardResponseData>> bundles;
    ENGINE_FIELDS(success, reply, message, game, bundles)
};

using OnRewardResponse = engine::Event<const RewardResponse&>;

struct RewardResponseParser {
    // Nothing for an empty text. Throws engine::JsonError when it is not a JSON object.
    static std::optional<RewardResponse> ParseData(std::string_view text) {
        if (engine::Trim(text).empty()) return std::nullopt;
        return engine::FromJsonText<std::optional<RewardResponse>>(text);
    }
};
