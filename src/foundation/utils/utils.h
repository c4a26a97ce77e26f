#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time_span.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace Fen7::Common {

struct Utils {
    // The index of an element drawn by its weight, where `weight` is their total; -1 when there is none to draw.
    static int ReturnRandomElementWithWeight(const std::vector<int>& data, int weight);
    static bool IsChanceSuccess(int successPercent);
    static float GetRandomFloat(engine::random::Generator& generator, float min, float max);
    // Any element with equal chance; from an empty list, the empty value.
    template <class T>
    static T PickAny(const std::vector<T>& list) {
        return list.empty() ? T() : list[engine::random::Range(0, static_cast<int>(list.size()))];
    }

    static int SaturatingAdd(int value, std::int64_t change);
    // The unit is "h", "m" or "s"; anything else means hours.
    static engine::TimeSpan GetTimeSpan(int time, std::string_view type);
    static engine::Color GetColor(int r, int g, int b);

    static void RemoveAllChildren(engine::Node& parent) { parent.DestroyChildren(); }
    static void HideAllChildren(engine::Node& parent) { ShowChildren(parent, 0); }
    static void ShowAChildren(engine::Node& parent, std::string_view childName);
    // Shows the first `amount` children and hides the others.
    static void ShowChildren(engine::Node& parent, int amount);
    template <class T>
    static engine::Ref<T> AddUniqueComponent(engine::Ref<engine::Node> node) {
        if (!node) return {};
        const engine::Ref<T> present = node->Get<T>();
        return present ? present : engine::Ref<T>(node->Add<T>());
    }

    // Whether its state, or the named one, has yet to near its end.
    static bool IsAnimatorPlaying(const engine::Animator& animator);
    static bool IsAnimatorPlaying(std::string_view stateName, const engine::Animator& animator);

    // Text as UTF-16, low byte first, and back. An odd number of bytes throws.
    static std::string GetBytes(std::string_view text);
    static std::string GetString(std::string_view bytes);
    static void WriteFile(const std::string& path, std::string_view bytes);
    // Without its line breaks; empty when it cannot be read.
    static std::string ReadFileAsString(const std::string& path);
    static std::string CheckMD5(const std::string& fileName);  // In Base64.

    // Whether a rewarded video has been available; the network is not probed.
    static bool CheckForInternetConnection(std::string_view url = {});
    static void ResetMiniGame();
    static std::string GetRuntimePlatform() { return "android"; }
    static std::string GetPlatformName() { return "Google"; }
    static bool IsAmazon() { return false; }

    // For an enumeration that lists its names with an overload of EnumNames. Letter case is ignored.
    template <class Enum>
    static Enum ToEnum(std::string_view name) {
        int value = 0;
        for (const std::string_view known : EnumNames(Enum())) {
            if (engine::EqualsIgnoringCase(known, name)) return static_cast<Enum>(value);
            ++value;
        }
        throw std::invalid_argument(std::string(name) + " is not a value of " + engine::TypeName(typeid(Enum)));
    }
};

}  // namespace Fen7::Common

using Fen7::Common::Utils;
